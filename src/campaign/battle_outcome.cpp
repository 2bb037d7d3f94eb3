/*
 * Turns the records of a finished battle into gold, experience, hero records, quest points and the
 * shares of a chart. A level.win of 0 means defeat throughout, and higher values grade the
 * victory. payReward and closeAccounts change the profile on every call, so each should run once
 * per battle, while the other two functions only read.
 */
#include "campaign/battle_outcome.hpp"

#include "engine/ports/calendar.hpp"
#include "services/game.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr double kDefeatGold = 30;
constexpr double kVictoryGold = 560;
constexpr double kGoldPerEnemyLevel = 50; // times the difficulty
constexpr double kFirstBloodGold = 1000;
constexpr double kFirstWinOfDayGold = 500;
constexpr double kGoldForRich = 10000;
constexpr double kSharePadding = 0.3;

double victoryGold(Game& game, const LevelObj& level) {
    Progression& progress = game.progress;
    const int difficulty = progress.currentDiff();
    // At enemy level 4 and difficulty 2 this is 560 + 400 = 960, which the last line raises to
    // 1200. At enemy level 0 the base of 560 is cut to 140.
    double gold = kVictoryGold + kGoldPerEnemyLevel * level.ai_lvl * difficulty;
    if (level.ai_lvl == 0) gold = std::floor(gold / 4);

    // The win has to be counted before this runs, as the first one is recognised by a count of 1.
    if (progress.login_obj_get_wins() == 1) {
        game.show_msg(game.get_txt("first_blood_reward"));
        gold += kFirstBloodGold;
    }
    const int today = game.platform.calendar.now().day;
    // Stores today while comparing, so a second win on the same day finds no difference and earns
    // no bonus.
    if (std::exchange(progress.login_obj.firstwinofdaydate, today) != today) {
        game.show_msg(game.get_txt("first_daily_win_reward"));
        gold += kFirstWinOfDayGold;
    }
    // The factor is 1 at difficulty 1, 1.25 at 2 and 1.5 at 3. It covers the bonuses too, so first
    // blood at difficulty 3 is worth 1500.
    return gold * (0.75 + difficulty / 4.0);
}

} // namespace

double payReward(Game& game, const LevelObj& level) {
    Progression& progress = game.progress;
    // Any win grants the first level of this item, and one already owned is left alone.
    if (level.win > 0 && progress.login_obj_get_item_lvl("tax_collector") < 1)
        progress.login_obj_add_item_lvl("tax_collector");

    const double gold = level.win > 0 ? victoryGold(game, level) : kDefeatGold;
    progress.login_obj_add_money(gold);
    const double lifetime = progress.addLifetimeGold(gold);
    game.submitScoresExt(TABLE_ID_GOLD, static_cast<std::int64_t>(lifetime));
    if (lifetime >= kGoldForRich) game.createAchievement(Achievement::Rich);
    return gold;
}

int experienceFor(UnitType type, const Progression& progress, const LevelObj& level, const StatsObj& stats) {
    const int summoned = stats.summoned_list.contains(type) ? 1 : 0;
    const int killed = stats.killer_list.contains(type) ? 1 : 0;
    const int starred = stats.super_list.contains(type) ? 1 : 0;
    // A defeat gives 1 to 3 points, whatever the difficulty, stars or boost.
    if (level.win == 0) return 1 + summoned + killed;

    const double deeds = XP_PER_MISH * progress.currentDiff() + XP_PER_SUMMON * summoned + XP_PER_KILLS * killed +
                         XP_PER_SUPER * starred + level.ai_lvl;
    // Ten tenths are the plain rate; an enemy level adds one tenth and a boost level ten. Deeds of
    // 20 at enemy level 2 with one boost level give 20 * 22 / 10 = 44.
    const double tenths = 10 + level.ai_lvl + 10.0 * progress.login_obj_get_item_lvl("xp_boost");
    return static_cast<int>(std::clamp(deeds * tenths / 10, 0.0, 1e6));
}

void closeAccounts(Progression& progress, const LevelObj& level, const StatsObj& stats) {
    for (const HeroResult& result : stats.my_heroes) {
        HeroObj* hero = progress.hero_get_obj_by_id(unitData(result._type).uid);
        if (!hero) continue;
        // Kills and deaths are added to the record, while experience and level replace it.
        hero->kills += result._kills;
        hero->deads += result._deads;
        hero->xp = result._xp;
        hero->lvl = result._lvl;
        if (level.win > 0) ++hero->mishs;
    }
    if (level.win == 0) return;
    for (const std::string_view boost : kBattleBoosts)
        progress.login_obj_set_item_lvl(boost, 0);
    progress.rewards_add_point(Quest::win);
    // Each win scores twice, once for the general quest and once for its grade; any grade other
    // than 1 or 2 counts as the third.
    progress.rewards_add_point(level.win == 1 ? Quest::win1 : level.win == 2 ? Quest::win2 : Quest::win3);
}

std::array<double, 3> silverShares(const LevelObj& level) {
    std::array shares{level.silver_city, level.silver_taxes, level.silver_kills};
    const double total = shares[0] + shares[1] + shares[2];
    // With no positive total there is nothing to divide, so the chart is split evenly.
    if (total <= 0) return {1.0 / 3, 1.0 / 3, 1.0 / 3};

    // The castle's silver starts below zero at high difficulties, and a debt takes no room of its own.
    for (double& share : shares)
        share = std::max(share, 0.0) + kSharePadding * total;
    const double padded = shares[0] + shares[1] + shares[2];
    for (double& share : shares)
        share /= padded;
    return shares;
}

} // namespace dunmarrow
