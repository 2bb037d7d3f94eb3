// Level records, the story and the daily quests.

#include "rules/progression.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr int kScorePerLevel = 100;
constexpr int kWinsWithoutStory = 2;

constexpr int kAlwaysSecondWins = 10;
constexpr int kMyPreciousWins = 5;
constexpr int kDevilsWins = 6;

} // namespace

// Creates an empty record for an unknown tag, so even a look adds one to the profile.
LevelRecord& Progression::login_obj_get_lvl(std::string_view tag) {
    return login_obj.levels[std::string(tag)];
}

// A loss is remembered as the last result but leaves the records untouched.
void Progression::login_obj_add_lvl(std::string_view tag, const LevelObj& level_obj) {
    login_obj_last_ = level_obj;
    if (level_obj.win == 0) return;

    LevelRecord& record = login_obj_get_lvl(tag);
    // Must precede the next line, which overwrites record.win. After a 3, a win of 1 leaves win 1
    // and max_win 3; the assignment replaces the battle part only and keeps the counters.
    record.max_win = std::max({level_obj.win, record.win, record.max_win});
    static_cast<LevelObj&>(record) = level_obj;
    ++(level_obj.win == 1 ? record.wins1 : level_obj.win == 2 ? record.wins2 : record.wins3);
    unlockWinAchievements(record);

    // Summing also refreshes the scores inside the records, so it comes before saving.
    const std::int64_t total = login_obj_get_scores();
    saveData();
    hooks.network_submit_score(total);
    hooks.lvlWon(std::string(tag));
}

void Progression::unlockWinAchievements(const LevelRecord& record) {
    if (record.wins2 >= kAlwaysSecondWins) hooks.createAchievement(Achievement::AlwaysSecond);
    if (record.wins3 >= kMyPreciousWins) hooks.createAchievement(Achievement::MyPrecious);
    if (record.wins1 == kDevilsWins && record.wins2 == kDevilsWins && record.wins3 == kDevilsWins)
        hooks.createAchievement(Achievement::DevilInside);
}

// Besides counting, it changes records: difficulty 0 becomes 1, and won levels get a new score. AI
// level 4, difficulty 2 and 35 kills give 6 * 100 + 35 = 635.
int Progression::login_obj_get_wins() {
    int wins = 0;
    for (const CampaignLevel& level : content_.maps) {
        const auto found = login_obj.levels.find(level.tag);
        if (found == login_obj.levels.end()) continue;
        LevelRecord& record = found->second;
        if (record.diff == 0) record.diff = 1;
        if (record.win == 0) continue;
        record.scores = (record.ai_lvl + record.diff) * kScorePerLevel + record.kills;
        ++wins;
    }
    return wins;
}

// The wins are counted for their side effect, which brings the scores up to date. Levels outside
// the campaign are left out.
std::int64_t Progression::login_obj_get_scores() {
    login_obj_get_wins();
    std::int64_t total = 0;
    for (const auto& [tag, record] : login_obj.levels)
        if (record.win > 0 && findLevel(content_.maps, tag)) total += record.scores;
    return total;
}

// Up to three wins give one page, five wins give three.
int Progression::comix_get_max() {
    return std::clamp(login_obj_get_wins() - kWinsWithoutStory, 1, kStoryPages);
}

void Progression::setCurrentDiff(int difficulty) {
    currentDiff_ = std::clamp(difficulty, 1, kMaxDifficulty);
}

// A claimed quest gathers no more points.
void Progression::rewards_add_point(Quest quest) {
    int& points = login_obj.rewards[std::string(questKey(quest))];
    if (points != kQuestClaimed) ++points;
}

int Progression::rewards_get_point(Quest quest) {
    return login_obj.rewards[std::string(questKey(quest))];
}

// The claim mark and the gold are set before the one save at the end, which runs even if nothing
// was paid.
void Progression::rewards_consume(Quest quest) {
    if (rewards_get_point(quest) > 0) {
        const std::string key(questKey(quest));
        login_obj.rewards[key] = kQuestClaimed;
        money_add(kQuestGold);
        hooks.show_msg(fmt::format("{} - {}: +{} {}.", hooks.get_txt("daily_reward"), hooks.get_txt(key), kQuestGold,
                                   hooks.get_txt("money")));
        hooks.logevent("daily_reward_" + key);
    }
    saveData();
}

} // namespace dunmarrow
