/*
 * Writes profile files by hand, lets the rules load and save them, and compares the outcome with
 * what was written. The path is load(), which stores the text, starts a new run and reads it, then
 * save(), which writes the profile and decodes it again. Plain JSON is accepted on loading, while
 * saving writes base64. A field that can't be read is mended alone, and a file that can't be read
 * at all is kept under another name. The last test does the same round trip for battle statistics.
 */
#include "rules/rules_fixture.hpp"

#include "engine/base64.hpp"
#include "engine/json.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileFileTest : public RulesFixture {
protected:
    // The restart matters: it drops the profile in memory, so what is checked afterwards can only
    // come from the file.
    void load(std::string_view file) {
        ASSERT_TRUE(documents.write("user03", file));
        restart();
        rules->loadData();
    }
    // Each value() throws if the file is missing or is not base64, which fails the test at once.
    Json save() {
        rules->saveData();
        return Json::parse(decodeBase64(documents.read("user03").value()).value());
    }
};

// Written just as a save would write it, so that the two can be compared whole. It holds fields
// that the game doesn't know, such as "hat" and "future", and levels with most fields absent,
// which must come back neither lost nor filled in.
constexpr std::string_view kFullProfile = R"({
    "version": "17", "money": 1575.5, "items": {"warrior": 3, "staff_air": 1, "money": 20000.5}, "xps": {"warrior": 70},
    "slots": [null, "elf", null, "warrior"], "slots_max": 1, "_hero_selected": 1,
    "hero_id": "16", "hero_id1": "13", "hero_id2": "16",
    "heroes": {
        "13": {"id": "13", "xp": 612.5, "lvl": 3, "mishs": 4, "kills": 31, "deads": 1, "perks": ["b", "a"], "hat": 1},
        "16": {"id": "16", "xp": 0, "lvl": 1, "mishs": 0, "kills": 0, "deads": 0, "perks": []}},
    "friend_uid": "G:42", "playerName": "Ysolde", "google_ok": true, "noads": true, "options_high": false,
    "rewards": {"win": -1, "market_used": 1}, "rewards_date": "05", "dailypayment": 4, "firstwinofdaydate": 31,
    "unlockAchievments": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1], "rated17": true, "rated16": true,
    "joystick_activated": true, "skills_obj": {"aim": 2}, "storeSkillsExtra": true,
    "weaponBomb": true, "weaponFreeze": true, "weaponRegen": true,
    "level1": {"id": "level1", "diff": 2, "win": 2, "max_win": 3, "wins1": 4, "wins2": 5, "wins3": 6, "scores": 409,
               "ai_lvl": 2, "time": 61000.25, "kills": 9, "lost": 8, "destroyed": 7, "hired": 10, "casted": 11,
               "killsstrike": 12, "unitmax": 13, "silver_city": -100, "silver_kills": 14, "silver_taxes": 15, "new": []},
    "level2": {"diff": 1}, "level3": {}, "retired_level": {"win": 1}, "future": {"a": [1, null]}
})";

TEST_F(ProfileFileTest, SurvivesARestartFieldForField) {
    load(kFullProfile);
    EXPECT_FALSE(switches.options_high);
    // Slots count from one here, so slot 3 is the null and slot 4 the warrior. Slots beyond
    // slots_max are kept too.
    EXPECT_EQ(rules->login_obj_slots_get(3), std::nullopt);
    EXPECT_EQ(rules->login_obj_slots_get(4), UnitType::warrior);
    EXPECT_EQ(rules->hero_get_obj(1)->kills, 31);
    EXPECT_EQ(rules->login_obj_get_item_lvl("castle"), 0);
    EXPECT_EQ(save(), Json::parse(kFullProfile));

    // The first load read plain JSON. This second one reads the base64 that save() wrote and must
    // give an equal profile.
    const Profile before = rules->login_obj;
    restart();
    rules->loadData();
    EXPECT_EQ(rules->login_obj, before);
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(ProfileFileTest, ABadFieldIsMendedAndCostsNoOther) {
    struct Case {
        const char* field;
        Json stored, mended;
    };
    // Numbers are brought into their range, such as 1e18 to 999, and a number in quotes is still
    // read. An unreadable value gives the default of its field. In a path, slots count from 0, so
    // /slots/1 is the second slot. The JSON library takes {{"2", "elf"}} for an object with the
    // key "2", which becomes a list with a gap before the elf.
    const Case cases[] = {
        {"/money", "lots", 0},
        {"/money", "250", 250},
        {"/money", 1e300, 1'000'000'000},
        {"/items/warrior", Json::array(), 1},
        {"/items/warrior", 1e18, 999},
        {"/items/warrior", -5, 0},
        {"/items/staff_air", 0, 1},
        {"/xps", 3, Json::object()},
        {"/slots", "elf", {"warrior"}},
        {"/slots", {{"2", "elf"}}, {nullptr, "elf"}},
        {"/slots/1", "unicorn", nullptr},
        {"/slots/1", "sheep", nullptr},
        {"/slots_max", -3, 1},
        {"/_hero_selected", 2, 1},
        {"/options_high", "false", false},
        {"/heroes/13/lvl", 2e9, 999},
        {"/heroes/13/perks", "a", Json::array()},
        {"/unlockAchievments", {0, 0}, std::vector<int>(24)},
        {"/level1/kills", nullptr, 0},
        {"/level1/max_win", 70, 3},
    };
    // One field is spoilt at a time and the whole profile compared, so a repair that touches a
    // neighbouring field fails as well.
    for (const Case& c : cases) {
        Json profile = Json::parse(kFullProfile);
        profile[Json::json_pointer(c.field)] = c.stored;
        load(profile.dump());
        profile[Json::json_pointer(c.field)] = c.mended;
        EXPECT_EQ(save(), profile) << c.field << " = " << c.stored;
    }
}

TEST_F(ProfileFileTest, AHeroOfAnUnknownTypeIsKeptButNotPlayed) {
    load(R"({"hero_id": "77", "hero_id1": "77", "heroes": {"77": {"lvl": 4}}})");
    EXPECT_EQ(rules->hero_get_obj(), nullptr);
    // The record is saved again although no such hero can be played, so his level is not lost.
    EXPECT_EQ(save()["heroes"]["77"]["lvl"], 4);
}

TEST_F(ProfileFileTest, NothingIsSavedBeforeTheLoad) {
    ASSERT_TRUE(documents.write("user03", kFullProfile));
    // Until the load, the rules hold a new player's profile, and writing it would wipe out the
    // stored one.
    rules->saveData();
    EXPECT_EQ(documents.read("user03"), kFullProfile);
}

TEST_F(ProfileFileTest, DamagedFilesAreSetAsideUnderNewNames) {
    // In turn: JSON cut short, text that is neither format, valid base64 of a list where an object
    // is needed, and nesting so deep that a parser calling itself for each bracket could exhaust
    // the stack.
    const std::pair<std::string, std::string> cases[] = {{"user03.bad", "{\"money\": 5"},
                                                         {"user03.bad2", "not base64!"},
                                                         {"user03.bad3", encodeBase64("[1]")},
                                                         {"user03.bad4", "{\"a\":" + std::string(100000, '[')}};
    for (const auto& [aside, file] : cases) {
        load(file);
        EXPECT_EQ(rules->login_obj, login_ini());
        EXPECT_EQ(toasts.back(), "profile_damaged " + aside);
        save();
    }
    // Checked after all four, so that a later file set aside over an earlier one would show.
    for (const auto& [aside, file] : cases)
        EXPECT_EQ(documents.read(aside), file);

    toasts.clear();
    // An empty file counts as no profile at all, so there is nothing to report.
    load("");
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(ProfileFileTest, AFailedSaveIsShown) {
    rules->loadData();
    // A folder with something in it stands where the file belongs, so the file can't be written.
    // The load comes first because a save without it does nothing.
    std::filesystem::create_directories(documents.locate("user03") / "in the way");
    rules->saveData();
    EXPECT_THAT(toasts, ElementsAre("save_failed"));
}

TEST(BattleRecords, StatisticsSurviveTheBattleSave) {
    using enum UnitType;
    // The kills keep their order and repeats, so they are a list, while the sets are stored as
    // objects with true for each member. A hired paladin is a key of its own.
    const Json stored = Json::parse(R"({"kills_list": ["orc", "trol", "orc"], "lost_list": ["elf"], "shabbat": true,
        "super_list": {"elf": true}, "summoned_list": {"elf": true, "orc": true}, "killer_list": {}, "paladin": 1})");
    const auto stats = stored.get<StatsObj>();
    EXPECT_THAT(stats.kills_list, ElementsAre(orc, trol, orc));
    EXPECT_THAT(stats.holyHired, ElementsAre(paladin));
    EXPECT_EQ(Json(stats), stored);
    // Anything but an object gives empty statistics and no exception.
    EXPECT_EQ(Json("junk").get<StatsObj>(), StatsObj{});
}

} // namespace
} // namespace dunmarrow
