/*
 * Saves running battles, resumes them from the text and checks that the resumed battle is the same
 * and can be played to its end, and that unusable saves are turned down. The path is
 * battleSaveText or saveGame, then resumeFrom, after which the battle is looked at afresh through
 * TestBattle. Texts are compared as Json once lasting has taken out what a resume may decide
 * differently. Damaged saves have to pass the checkBattleSave hook before they are resumed.
 */
#include "battle/field/battle_save.hpp"
#include "battle/field/combat.hpp"
#include "engine/json.hpp"
#include "support/test_battle.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

constexpr Millis kLong = 900'000;

const std::string kExtras =
    R"(<building type="bone_tower" gid="1" x="1300.5" y="500" gold="300" ondead="summonsuper,goblin"/>
    <building type="market" gid="0" x="700" y="150"/>
    <unit type="skelet" gid="1" x="1200" y="600" stealth="1"/>
    <unit type="orc" gid="1" x="1000" y="300"/>
    <hero type="minotaur" lvl="2" gid="1" x="1800" y="400" heroname="Old Horn"/>)";

void bringHero(Game& game) {
    constexpr int uid = static_cast<int>(UnitType::mag_blue);
    game.progress.login_obj.hero_id1 = uid;
    game.progress.login_obj.heroes[uid] = {.id = uid, .xp = 700, .lvl = 3, .perks = {"zeal", "banner", "thorns"}};
}

// Without what a resume chooses anew: each unit's job, with the attack that it may begin, and who is taxing where.
Json lasting(const std::string& tsave) {
    Json save = Json::parse(tsave);
    for (Json& unit : save["_units"])
        for (const char* name : {"_act", "_dir", "_reload"})
            unit.erase(name);
    for (Json& building : save["_objs"])
        building.erase("_taxing");
    return save;
}

void playToTheEnd(TestBattle& battle) {
    const auto ends = [&] {
        if (!battle.isRunning()) return true;
        battle.slayAllEnemyUnits();
        // A lair of the tower defence is left alone, as its waves have to run out, while other
        // enemy buildings fall to one blow. The collector is replaced whenever he is gone, as the
        // monument needs silver to be won.
        for (objBuilding* building : battle.field().objs)
            if (building->_gid == _enemy_gid && !building->towerdefense) _damageUnit(battle.field(), *building, 1e10);
        if (battle.count(_player_gid, UnitType::tax_collector) == 0)
            battle.send(_player_gid, UnitType::tax_collector, Field::kCastlePlace);
        return false;
    };
    ASSERT_TRUE(battle.waitUntil(ends, kLong));
    battle.waitFor("screenLevelOver");
}

TEST(BattleSave, OfAnyMomentResumesAsItWasAndCanBePlayedOut) {
    const std::string levels[] = {
        kLair + kExtras, kRoute + kExtras + R"(<building type="lair" gid="1" x="1600" y="300" towerdefense="1"/>)",
        kExtras + R"(<building type="monument" gid="0" x="200" y="500" goldtowin="4000"/>)"};
    for (const std::string& level : levels) {
        TestBattle battle({.level = level, .attributes = R"(lvl="3")", .prepare = bringHero});
        battle.field().player_obj.setPoints(3500);
        battle.field().castle_mc->_hp = battle.field().castle_mc->_hp_max = 1e6;
        battle.send(_player_gid, UnitType::tax_collector, Field::kCastlePlace);
        battle.fillArmies(12);
        for (int moment = 0; moment < 12; ++moment) {
            battle.cast(moment % 2 ? "bless" : "plague", battle.field().units[0]->position());
            // The pauses grow from 1300 to 1300 + 900 * 11 = 11,200 ms. After the first, each
            // starts from the battle just resumed, so a small loss in one save is carried on into
            // the following ones.
            battle.wait(1300 + 900 * moment);
            ASSERT_TRUE(saveGame(battle.field()));
            const std::string saved = battle.documents.read("tempsave");
            battle.resumeFrom(saved);
            // The diff of two equal documents is an empty array; otherwise the failure prints the
            // very fields that differ.
            ASSERT_EQ(Json::diff(lasting(saved), lasting(battleSaveText(battle.field()))), Json::array()) << moment;
        }
        playToTheEnd(battle);
    }
}

TEST(BattleSave, GivesBackWhatOnlyTheLevelAndTheProfileKnow) {
    TestBattle battle(
        {.level = kExtras + R"(<building type="keep" gid="1" x="2900" y="300" ondeadmsg="king,victory"/>)",
         .prepare = bringHero});
    battle.building("house")->_money = 200;
    battle.send(_player_gid, UnitType::tax_collector, {460, 460});
    battle.wait(1000);
    // Without this the check after the resume, that nobody is taxing the house, would prove
    // nothing.
    ASSERT_TRUE(battle.building("house")->_taxing);
    // No frame runs between this blow and the save, so the kill has to come through the resume and
    // be listed exactly once in the end.
    _damageUnit(battle.field(), battle.dummy(_enemy_gid, {2500, 300}), 1e9);
    battle.resumeFrom(battleSaveText(battle.field()));

    const objHero& hero = *battle.field().my_heroes.at(0);
    EXPECT_EQ(hero._auras.size(), 1u);
    EXPECT_EQ(hero._spells.back().kind, SpellKind::shield);
    EXPECT_FALSE(battle.building("house")->_taxing);
    EXPECT_TRUE(battle.building("keep")->_ondeadmsg);
    EXPECT_TRUE(battle.building("market"));
    EXPECT_EQ(battle.field().units[0]->_act, Act::mutationout);
    battle.wait(3000);
    EXPECT_THAT(battle.field().stats_obj.kills_list, testing::ElementsAre(UnitType::zombe));
}

TEST(BattleSave, KeepsRuinsAsTheyStand) {
    TestBattle battle(
        {.level = kKeep + R"(<building type="dwarf_windmill" gid="0" x="900" y="400" state="building"/>)"});
    const auto saveAndResume = [&] { battle.resumeFrom(battleSaveText(battle.field())); };
    const auto mill = [&] { return battle.building("dwarf_windmill"); };
    _damageUnit(battle.field(), *battle.building("house"), 1e9);
    battle.frames(1);
    EXPECT_FALSE(Json::parse(battleSaveText(battle.field())).contains("_ruins"));
    saveAndResume();
    EXPECT_EQ(battle.building("house")->_hp, 1);
    // These are the keep and the castle; the ruins of the house and the mill are not in objs.
    EXPECT_EQ(battle.field().objs.size(), 2u);

    battle.send(_player_gid, UnitType::gnom, {860, 400});
    // A ruin stands at 1 hit point, so 21 means that mending has begun but is not done.
    ASSERT_TRUE(battle.waitUntil([&] { return mill()->_hp == 21; }));
    saveAndResume();
    EXPECT_EQ(mill()->_hp, 21);
    EXPECT_TRUE(battle.field().ai.waiting);

    ASSERT_TRUE(battle.waitUntil([&] { return !mill()->isHurt(); }));
    saveAndResume();
    EXPECT_EQ(mill()->getBody()->sequence().name, "dwarf_windmill_on");
    EXPECT_FALSE(battle.field().ai.waiting);

    _damageUnit(battle.field(), *mill(), 1e9);
    battle.frames(1);
    saveAndResume();
    // Once rebuilt, the mill leaves no ruin when it falls, unlike the house, so nothing is there
    // to be mended.
    EXPECT_FALSE(mill());
    EXPECT_FALSE(battle.field().ai.waiting);
}

TEST(BattleSave, ThatCannotBePlayedIsRefused) {
    TestBattle battle({.level = kKeep + kExtras});
    const std::string sound = battleSaveText(battle.field());
    const auto& check = battle.game().hooks.checkBattleSave;
    // The refusals below mean something only if the unchanged save is accepted.
    ASSERT_TRUE(check(sound));
    for (const std::string& text : {std::string("[1]"), std::string("{}"), sound.substr(0, sound.size() / 2)})
        EXPECT_FALSE(check(text)) << text;

    // Each fault is put alone into a sound save, so that a refusal is owed to that fault.
    const std::pair<const char*, Json> faults[] = {
        {"/level_obj/id", "atlantis"}, {"/level_obj/diff", 0},   {"/points", "much"},   {"/_units", 5},
        {"/_units/0/_type", "sheep"},  {"/_units/0/x", nullptr}, {"/_units/0/_gid", 7}, {"/_objs/1/_type", "../x"},
        {"/_objs/0/_gid", 1}};
    for (const auto& [path, value] : faults) {
        Json save = Json::parse(sound);
        save[Json::json_pointer(path)] = value;
        EXPECT_FALSE(check(save.dump())) << path;
    }
}

TEST(BattleSave, WithWildValuesIsRefusedOrPlays) {
    TestBattle battle({.level = kRoute + kExtras + R"(<building type="lair" gid="1" x="1600" y="300" towerdefense="1"/>
                                <building type="monument" gid="0" x="200" y="500" goldtowin="4000"/>)",
                       .prepare = bringHero});
    battle.fillArmies(10);
    battle.wait(9500);
    const Json sound = Json::parse(battleSaveText(battle.field()));
    const Json paths = sound.flatten();
    const Json wild[] = {1e300, -1e300, 0, -100, 1e-300, "text", true, nullptr, Json::array({1}), Json::object()};
    Random random(5);
    int played = 0;
    for (int round = 0; round < 40; ++round) {
        Json save = sound;
        // The paths come from the sound save and lead to single values, never to a part holding
        // others, so a change made earlier in the round cannot cut off a later path.
        for (const auto& item : paths.items())
            if (random.uniform() < 0.01) save[Json::json_pointer(item.key())] = random.pick(wild);
        if (!battle.game().hooks.checkBattleSave(save.dump())) continue;
        ++played;
        battle.resumeFrom(save.dump());
        battle.wait(3000);
        if (!battle.isRunning()) continue;
        // One sum is enough for the three numbers, as an infinity or a NaN in one of them cannot
        // come out finite.
        for (const objUnit* unit : battle.field().units)
            ASSERT_TRUE(std::isfinite(unit->x + unit->y + unit->_hp)) << round;
    }
    EXPECT_GT(played, 5);
}

} // namespace
} // namespace dunmarrow
