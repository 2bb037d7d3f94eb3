// The balance of the shipped campaign, as the test player finds it.
#include "app/app.hpp"
#include "content/campaign_player.hpp"
#include "drive/autoplay.hpp"
#include "engine/json.hpp"
#include "services/game.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace dunmarrow {
namespace {

constexpr Millis kMinute = 60'000;
constexpr int kMostTriesAtALevel = 6;
// Levels whose type is below this are not tried by doing nothing.
constexpr int kFirstLevelWithoutLessons = 3;
constexpr const char* kLastLevel = "the_dragon_wakes";

// DUNMARROW_SEED plays another campaign.
std::uint64_t campaignSeed() {
    // A value that does not start with a number makes stoull throw, which fails the test instead
    // of playing seed 1 unnoticed.
    const char* seed = std::getenv("DUNMARROW_SEED");
    return seed ? std::stoull(seed) : 1;
}

// A running tutorial would hold the enemy back.
Scenario schooled(Json profile) {
    // Marks the lessons as done in the profile before the player starts with it.
    for (const char* lesson : {"tutorial1", "tutorial2", "tutorial_magic", "tutorial_drag"})
        profile["items"][lesson] = 1;
    return {.setup = {.seed = campaignSeed()}, .documents = {{"user03", jsonText(profile)}}};
}

Json newProfile() {
    Player player;
    player.waitFor("screenMenu");
    return Json::parse(player.app().profileText());
}

// Plays in a game of its own, started from a copy of the profile, so the campaign under way is not
// touched.
bool winsByDoingNothing(const std::string& profile, const std::string& tag) {
    Player player(schooled(Json::parse(profile)));
    player.battle(tag);
    // A reference, so that the wait below sees the result arrive. No result within six minutes
    // counts as not winning.
    const auto& result = player.game().progress.get_login_obj_last();
    return player.waitUntil([&] { return result.has_value(); }, 6 * kMinute) && result->win > 0;
}

// One profile carries through all levels in order, so gold and troops from earlier battles decide
// the later ones. Each level is repeated until it is won.
TEST(Campaign, IsWonFromANewProfileButNotByDoingNothing) {
    CampaignPlayer player({.setup = {.seed = campaignSeed()}});
    const Progression& progress = player.game().progress;
    const Levels& levels = player.game().content.maps;
    int battles = 0;
    int ofGoodLength = 0;
    for (const CampaignLevel& level : levels) {
        SCOPED_TRACE(level.tag);
        EXPECT_FALSE(level.type >= kFirstLevelWithoutLessons &&
                     winsByDoingNothing(player.app().profileText(), level.tag));

        LevelObj record;
        int tries = 0;
        for (; record.win == 0; ++tries) {
            // Checked before each fight, so six defeats are played out and the test stops instead
            // of starting a seventh try.
            ASSERT_LT(tries, kMostTriesAtALevel);
            record = player.fight(level);
        }
        battles += tries;
        // Only the winning battle is measured, and it adds one if it took from two to eight
        // minutes, both ends included.
        ofGoodLength += record.time >= 2 * kMinute && record.time <= 8 * kMinute;
        fmt::print("{:2} {:20} {:4.1f} minutes, {} tries, {:5} gold earned\n", level.type, level.tag,
                   record.time / kMinute, tries, progress.login_obj_get_item_lvl("money"));
    }
    // Allows two tries a level on average: with 20 levels, 40 battles at most, and more than 10 of
    // the wins must be of good length.
    EXPECT_LE(battles, 2 * std::ssize(levels));
    EXPECT_GT(ofGoodLength, std::ssize(levels) / 2);
    EXPECT_THAT(player.missing(), testing::IsEmpty());
    // By the end each evil unit must have a level above 0 in the profile, so the campaign has to
    // show them all.
    for (const UnitData& unit : unitList())
        EXPECT_TRUE(unit.align != ALIGN_EVIL || progress.login_obj_get_item_lvl(unit.id) > 0)
            << "never met " << unit.id;
}

TEST(Campaign, LaterLevelsAreTooMuchForANewProfile) {
    for (const char* tag : {"the_serpent_temple", "the_bone_bishop", "the_bull_gate", kLastLevel}) {
        // A fresh profile for each level, so that no battle helps the next.
        Player player(schooled(newProfile()));
        player.battle(tag);
        EXPECT_EQ(autoplay(player, 10 * kMinute).win, 0) << tag;
    }
}

// Every building and ware at its highest, troops of level 12 and two heroes of level 10 without perks.
Json fullKingdom() {
    Player player;
    player.waitFor("screenMenu");
    Progression& progress = player.game().progress;
    const GameData& data = player.game().content.data_xml;
    for (const CityEntry& building : data.city) {
        progress.login_obj_set_item_lvl(building.type, kMaxBuildingLevel);
        for (const std::string& id : building.items)
            progress.login_obj_set_item_lvl(id, data.get_xml_item(id)->max);
        for (const UnitType type : building.units)
            progress.login_obj_set_item_lvl(unitData(type).id, 12);
    }
    using enum UnitType;
    progress.login_obj.slots = {warrior, tax_collector, ranger, mag_blue, knightarcher, barbarian, paladin};
    for (const auto& [slot, type] : {std::pair{1, warrior}, std::pair{2, ranger}}) {
        // The hero is set into the selected slot, so the selection comes first; his level can be
        // raised only once he is there.
        progress.login_obj._hero_selected = slot;
        progress.hero_set(unitData(type).uid);
        progress.hero_get_obj(slot)->lvl = 10;
    }
    return Json::parse(player.app().profileText());
}

TEST(Campaign, AFullKingdomCanSlayTheDragonAtTheHighestDifficulty) {
    Player player(schooled(fullKingdom()));
    int win = 0;
    // The same player tries again, so what a lost battle earns is kept. The win must equal the
    // difficulty played, not merely be above 0.
    for (int tries = 0; win == 0 && tries < kMostTriesAtALevel; ++tries) {
        player.battle(kLastLevel, kMaxDifficulty);
        win = autoplay(player, 15 * kMinute).win;
    }
    EXPECT_EQ(win, kMaxDifficulty);
}

} // namespace
} // namespace dunmarrow
