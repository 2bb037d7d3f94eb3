/*
 * Plays battles from short level texts and checks how they start, spawn enemies, earn silver and
 * end. A test builds a TestBattle from a plan, places units or changes the Field directly, then
 * lets time run through waitUntil, whose condition is polled while the battle goes on and may
 * itself act, for example by slaying enemies. Results are read from the field and from the game's
 * progress. Route finding is checked on a graph of its own, without a battle.
 */
#include "battle/field/battle_save.hpp"
#include "battle/field/combat.hpp"
#include "battle/field/queries.hpp"
#include "support/test_battle.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

constexpr Millis kLong = 600'000;

TEST(Battle, IsWonWhenTheLastBuildingAndItsHeirHaveFallen) {
    TestBattle battle({.level = R"(<building type="keep" gid="1" x="900" y="300" gold="700" ondead="summon,skelet"
                                             ondeadmsg="king,victory"/>
                                   <msg avatar="farmer" txt="story"/>)"});
    Field& field = battle.field();
    ASSERT_TRUE(saveGame(field));
    for (const UnitType type : {UnitType::warrior, UnitType::warrior, UnitType::ranger})
        battle.send(_player_gid, type, {600, 300});
    ASSERT_TRUE(battle.waitUntil([&] { return field.level_obj.destroyed == 1; }, kLong));
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::skelet), 1);
    EXPECT_TRUE(battle.findImage("face_king"));
    EXPECT_FALSE(battle.findImage("face_farmer")) << "the earlier message could never be dismissed";

    ASSERT_TRUE(battle.waitUntil([&] { return field.hasEnded(); }, kLong));
    // The battle has ended by itself, so a second ending is turned down and the win recorded below
    // stands. Saving is refused too, and the save made at the start is gone, so a finished battle
    // cannot be resumed.
    EXPECT_FALSE(field.gameEndHandler(false));
    EXPECT_FALSE(saveGame(field));
    EXPECT_FALSE(battle.documents.has("tempsave"));
    battle.waitFor("screenLevelOver");
    const LevelRecord& record = battle.game().progress.login_obj_get_lvl("field");
    EXPECT_EQ(record.win, 1);
    EXPECT_EQ(record.silver_kills, 700 + 30);
    // The city has 1900 at the start and gets 97.5 for each full 1500 ms, and the sum is rounded
    // down: a battle of 10,000 ms has 6 payments, so 1900 + 585 = 2485.
    EXPECT_EQ(record.silver_city, std::floor(1900 + 97.5 * std::floor(record.time / 1500)));
}

TEST(Battle, IsLostWhenNothingOfThePlayersIsLeft) {
    TestBattle battle({.level = kLair});
    ASSERT_TRUE(battle.waitUntil([&] { return !battle.isRunning(); }, kLong));
    EXPECT_FALSE(battle.building("castle"));
    EXPECT_TRUE(battle.building("house")->_dead) << "a house stands on as a ruin";
    battle.waitFor("screenLevelOver");
    EXPECT_EQ(battle.game().progress.get_login_obj_last()->win, 0);
    EXPECT_EQ(battle.game().progress.login_obj_get_wins(), 0);
}

TEST(Battle, IsLostWhenRaidersOutliveTheirLastLairAndTakeTheCastle) {
    // The route has no lair, so no enemy building stands from the start; that alone must not hand
    // the player a win while the goblins live.
    TestBattle battle({.level = kRoute});
    for (int i = 0; i < 4; ++i)
        battle.send(_enemy_gid, UnitType::goblin_warrior, {1400, 300});
    ASSERT_TRUE(battle.waitUntil([&] { return !battle.isRunning(); }, kLong));
    EXPECT_FALSE(battle.building("castle"));
    battle.waitFor("screenLevelOver");
    EXPECT_EQ(battle.game().progress.get_login_obj_last()->win, 0);
}

// The last lair falls while a raider is still about; he brings the castle down, and the soldiers then kill him.
TEST(Battle, IsWonWhenTheSoldiersKillTheRaiderWhoTookTheCastleAfterTheLastLair) {
    TestBattle battle;
    Field& field = battle.field();
    const double goldBefore = battle.game().progress.login_obj_get_money();
    battle.send(_enemy_gid, UnitType::goblin_warrior, Field::kCastlePlace + Point{150, 0});
    _damageUnit(field, *battle.building("keep"), 1e9);
    ASSERT_TRUE(battle.waitUntil([&] { return !field.castleStands(); }, kLong));
    ASSERT_EQ(getBuildingsCount(field, _enemy_gid), 0);
    ASSERT_TRUE(battle.isRunning()) << "the house still stands, and the raider goes for it";

    // The soldiers come only now, since earlier they could have killed the raider before he took
    // the castle.
    for (int i = 0; i < 3; ++i)
        battle.send(_player_gid, UnitType::warrior, {400, 420});
    ASSERT_TRUE(battle.waitUntil([&] { return field.hasEnded(); }, kLong));
    EXPECT_EQ(field.level_obj.kills, 1);
    EXPECT_EQ(field.level_obj.win, 1);
    EXPECT_EQ(battle.game().progress.login_obj_get_lvl("field").win, 1);
    EXPECT_EQ(battle.game().progress.login_obj_get_wins(), 1);

    battle.waitFor("screenLevelOver");
    EXPECT_TRUE(battle.reads("victory"));
    // A level of enemy level 0 pays a quarter of 560, and this first win, also the first of the day, 1000 and 500.
    EXPECT_EQ(battle.game().progress.login_obj_get_money() - goldBefore, 140 + 1000 + 500);
}

// With nothing of the player's left alive the raiders have won, whether a lair of theirs still stands or not.
TEST(Battle, IsLostSoonAfterTheLastOfThePlayersFalls) {
    const std::pair<const char*, std::string> cases[] = {{"no lair", kRoute}, {"a lair", kKeep + kRoute}};
    for (const auto& [lairs, level] : cases) {
        SCOPED_TRACE(lairs);
        TestBattle battle({.level = level});
        Field& field = battle.field();
        battle.dummy(_player_gid, {300, 380});
        for (int i = 0; i < 4; ++i)
            battle.send(_enemy_gid, UnitType::goblin_warrior, {350, 380});
        const auto anythingOfThePlayersStands = [&] {
            const auto stands = [](const objWarrior* thing) { return !thing->_dead; };
            return std::ranges::any_of(field.units.alliesOf(_player_gid), stands) ||
                   std::ranges::any_of(getBuildingsList(field, _player_gid), stands);
        };
        // The wait also stops at an ending, so that a battle lost too early fails the check after
        // it at once instead of running into the time limit.
        ASSERT_TRUE(battle.waitUntil([&] { return !anythingOfThePlayersStands() || field.hasEnded(); }, kLong));
        ASSERT_FALSE(anythingOfThePlayersStands()) << "the battle is lost while the player still holds out";
        const Millis fallen = field.level_obj.time;
        ASSERT_TRUE(battle.waitUntil([&] { return field.hasEnded(); }, kLong));
        EXPECT_LT(field.level_obj.time - fallen, 5000);
        EXPECT_EQ(field.level_obj.win, 0);

        battle.waitFor("screenLevelOver");
        EXPECT_TRUE(battle.reads("defeat"));
        EXPECT_EQ(battle.game().progress.get_login_obj_last()->win, 0);
        EXPECT_EQ(battle.game().progress.login_obj_get_wins(), 0);
    }
}

TEST(Battle, StartsWithTheLevelsSilverAndHouses) {
    const std::string frozen = kKeep + R"(<command type="silver_freeze" set_silver="3000"/>)";
    const std::tuple<BattlePlan, double, double, int> cases[] = {
        {{}, 1900, 97.5, 1},
        {{.attributes = R"(lvl="3")", .difficulty = 3}, -100, 82.5, 3},
        {{.level = frozen, .attributes = R"(lvl="6")", .difficulty = 2}, 500, 0, 5}};
    for (const auto& [plan, silver, income, houses] : cases) {
        TestBattle battle(plan);
        EXPECT_EQ(getBuildingsCount(battle.field(), _player_gid), 1 + houses);
        battle.wait(1600);
        EXPECT_NEAR(battle.field().player_obj.points(), silver + income, 1e-9);
        // The display rounds down to tens: 1997.5 reads 1990. For a debt, floor goes away from
        // zero, so -100 + 82.5 = -17.5 reads -20, where a plain cast would give -10.
        EXPECT_TRUE(battle.findText(std::to_string(static_cast<int>(std::floor((silver + income) / 10)) * 10)));
    }
}

TEST(Battle, ItsCameraStopsAtTheEndsOfTheField) {
    TestBattle battle;
    Camera& camera = battle.field().camera;
    camera.scrollBy(500);
    EXPECT_NEAR(camera.toField({0, 0}).x, 0, 1e-9);
    EXPECT_NEAR(camera.toField({0, 0}).y, 50, 1e-9);
    camera.glideTo(9000);
    battle.wait(400);
    EXPECT_NEAR(camera.toField({1280, 0}).x, 3000, 1e-9);
    battle.resize({3000, 480}); // wider than the field at its zoom
    // A view that shows more than the whole field cannot touch both ends, so the field's middle,
    // 1500, is put in the middle of the screen.
    EXPECT_NEAR(camera.toField({1500, 0}).x, 1500, 1e-9);
    EXPECT_EQ(battle.field().floor_mc.position(), battle.field().game_mc.position());
}

TEST(Routes, AreTheShortestAndRespectOneWayLinks) {
    // The way by far has fewer links but is about 1005 long, while the one by near and nearer is
    // 32 + 30 + 41, about 103, so length decides and not the number of stops. The link to nowhere
    // names a node that does not exist and must do no harm.
    CPathFindGraf graph({{"a", 0, 0, {"far", "near", "nowhere"}},
                         {"far", 50, 500, {"z"}},
                         {"near", 30, 10, {"a", "nearer"}},
                         {"nearer", 60, 10, {"z"}},
                         {"z", 100, 0, {}}});
    EXPECT_THAT(graph.findPath("a", "z"),
                testing::ElementsAre(Point{0, 0}, Point{30, 10}, Point{60, 10}, Point{100, 0}));
    // No link leads out of z, and links are not followed backwards. An empty route is also the
    // answer when the start is the goal.
    EXPECT_THAT(graph.findPath("z", "a"), testing::IsEmpty());
    EXPECT_THAT(graph.findPath("a", "a"), testing::IsEmpty());
}

TEST(Spawner, DrawsFromAWeightedPoolAtItsPaceUpToItsLimit) {
    TestBattle battle({.level = kLair, .attributes = R"(lvl="3")"});
    Field& field = battle.field();
    std::map<std::string, int> weights;
    // The weight of a type is how often it stands in the list: 4 + 3 + 2 + 1 + 1 makes 11 entries,
    // of which 4 are giant rats.
    for (const UnitData* unit : field.ai.unit_list)
        ++weights[unit->id];
    EXPECT_EQ(weights, (std::map<std::string, int>{
                           {"giant_rat", 4}, {"skelet", 3}, {"zombe", 2}, {"spider", 1}, {"skeletarcher", 1}}));

    ASSERT_TRUE(battle.waitUntil([&] { return field.units.size() == 1; }));
    EXPECT_NEAR(field.level_obj.time, 9100 / 3, 3 * kFrameTime);
    const objUnit& first = *field.units[0];
    EXPECT_EQ(first.position(), (Point{1600, 316}));
    // The reload is set from the cost of the unit just spawned, less a fortieth for each level it
    // is below 3: at unit level 1 the factor is 1 - 2/40 = 0.95.
    EXPECT_DOUBLE_EQ(field.ai.reload_power, first.unit_data.cost * (1 - (3 - first._ulvl) / 40.0));

    field.castle_mc->_hp = field.castle_mc->_hp_max = 1e9;
    battle.wait(120'000);
    EXPECT_EQ(getUnitsCount(field, _enemy_gid), 8);
    // The reload goes on running down while the limit holds back new units, instead of stopping at
    // zero.
    EXPECT_LT(field.ai.reload_power, -1000);
}

TEST(Spawner, FliesInWitchesOnAShabbat) {
    TestBattle battle({.level = kLair + R"(<command type="shabbat"/>)"});
    Field& field = battle.field();
    field.ai.units_max = 100;
    field.ai.reload_min = field.ai.reload_add = 0;
    ASSERT_TRUE(battle.waitUntil([&] { return battle.count(_enemy_gid, UnitType::witch) > 0; }, kLong));
    // The wait ends as soon as a witch is there, and new units go to the end of the list, so the
    // last one is she.
    const objUnit& witch = *field.units[field.units.size() - 1];
    EXPECT_LT(witch.y, 0);
    ASSERT_TRUE(battle.waitUntil([&] { return witch._act != Act::fly; }));
    // get_dd gives a squared distance, so 10 allows her a little over 3 from her landing place.
    EXPECT_LT(get_dd(witch.position(), witch.landing), 10);
}

TEST(TowerDefence, SendsTwelveWavesAndThenItsLairsFall) {
    // The second pool holds a single type nine times, and must not run dry.
    for (const char* attributes : {R"(lvl="3")", R"(lvl="17" animals="0" undeads="0" elves="1")"}) {
        SCOPED_TRACE(attributes);
        TestBattle battle({.level = kRoute + R"(<building type="lair" gid="1" x="1600" y="300" towerdefense="1"/>)",
                           .attributes = attributes});
        Field& field = battle.field();
        battle.frames(2);
        EXPECT_TRUE(battle.findText("0/12"));
        const auto lairHasFallen = [&] {
            battle.slayAllEnemyUnits();
            return field.level_obj.destroyed == 1;
        };
        ASSERT_TRUE(battle.waitUntil(lairHasFallen, kLong));

        // A living enemy holds the battle open after the lair has fallen, so the win has to wait
        // for his death. He is not yet in the kills counted below.
        objUnit& straggler = battle.dummy(_enemy_gid, {2000, 300});
        battle.wait(60'000);
        // The sum has twelve terms, one for each wave: one of 7, two each of 6 to 10, and one of
        // 11, which makes 7 + 80 + 11 = 98.
        EXPECT_EQ(field.level_obj.kills, 7 + 2 * (6 + 7 + 8 + 9 + 10) + 11);
        EXPECT_TRUE(battle.findText("12/12"));
        battle.slay(straggler);
        EXPECT_EQ(field.level_obj.win, 1);
    }
}

TEST(Taxes, AreCarriedToTheCastleAndDoubled) {
    TestBattle battle;
    Field& field = battle.field();
    objBuilding& house = *battle.building("house");
    house._money = 300;
    objUnit& collector = battle.send(_player_gid, UnitType::tax_collector, {200, 300});
    ASSERT_TRUE(battle.waitUntil([&] { return field.level_obj.silver_taxes > 0; }, kLong));
    EXPECT_EQ(field.level_obj.silver_taxes, 2 * 299); // he leaves once less than 1 is left
    // silver_city holds the starting silver along with the income, so adding the doubled tax of
    // 598 gives all the player has.
    EXPECT_NEAR(field.player_obj.points(), field.level_obj.silver_city + 598, 1e-6);

    // _taxing marks a house with a collector at work. His death must clear it, since he can no
    // longer do so himself.
    ASSERT_TRUE(battle.waitUntil([&] { return house._taxing; }, kLong));
    battle.slay(collector);
    EXPECT_FALSE(house._taxing);
}

TEST(GoldToWin, HoldsTheBattleOpenWithElvesUntilMoreThanItsSilverHasCome) {
    TestBattle battle({.level = R"(<building type="monument" gid="0" x="400" y="200" goldtowin="3000"/>)"});
    Field& field = battle.field();
    field.player_obj.setPoints(6500);
    battle.send(_player_gid, UnitType::tax_collector, Field::kCastlePlace);
    const auto shows = [&](const char* label) {
        return battle.waitUntil(
            [&] {
                battle.slayAllEnemyUnits();
                return battle.findText(label).has_value();
            },
            kLong);
    };
    ASSERT_TRUE(shows("3000/3000"));
    // Each alone would pass on an empty list, so the list must also be shown to hold kills.
    EXPECT_THAT(field.stats_obj.kills_list,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(UnitType::elf_evil)));
    // Having the full 3000 does not win yet; the battle ends only in the wait that follows.
    EXPECT_TRUE(battle.isRunning());
    ASSERT_TRUE(battle.waitUntil(
        [&] {
            battle.slayAllEnemyUnits();
            return field.hasEnded();
        },
        kLong));
    EXPECT_EQ(field.level_obj.win, 1);
    EXPECT_FALSE(battle.building("monument"));
}

TEST(Ruins, AreRebuiltBlowByBlowAndRejoinTheBattle) {
    TestBattle battle({.level = kKeep + R"(<command type="destroy_all_houses"/>)"});
    Field& field = battle.field();
    const objBuilding& house = *battle.building("house");
    // A ruin does not count as a building, so only the castle is left until the gnome has mended
    // the house.
    EXPECT_EQ(getBuildingsCount(field, _player_gid), 1);
    const objUnit& gnome = battle.send(_player_gid, UnitType::gnom, {300, 460});
    ASSERT_TRUE(battle.waitUntil([&] { return !house.isHurt(); }, kLong));
    EXPECT_EQ(gnome._xp, 10 * 2);
    EXPECT_EQ(house.getBody()->frame(), house.getBody()->numFrames());
    EXPECT_EQ(getBuildingsCount(field, _player_gid), 2);
    EXPECT_TRUE(battle.earned(Achievement::Handyman));
}

const std::string kWindmill =
    R"(<building type="dwarf_windmill" gid="0" x="900" y="400" state="building" onrepairing="summon,goblin"/>)";

TEST(Windmill, StirsUpEnemiesWhileItIsRepairedAndFourMinotaursWhenItTurns) {
    TestBattle battle({.level = kKeep + kWindmill});
    Field& field = battle.field();
    const objBuilding& mill = *battle.building("dwarf_windmill");
    for (int gnomes = 0; gnomes < 2; ++gnomes)
        battle.send(_player_gid, UnitType::gnom, {860, 400});
    ASSERT_TRUE(battle.waitUntil([&] { return !mill.isHurt(); }, kLong));
    EXPECT_GT(battle.count(_enemy_gid, UnitType::goblin), 0);
    // The enemy's spawner waits while the mill is unfinished, and its completion sets it going.
    EXPECT_FALSE(field.ai.waiting);
    EXPECT_EQ(mill.getBody()->sequence().name, "dwarf_windmill_on");
    battle.wait(2000);
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::minotaur), 4);
    EXPECT_EQ(field.units[field.units.size() - 1]->_hp_max, 13000);
}

TEST(Windmill, OnceRebuiltIsMendedInPeace) {
    TestBattle battle({.level = kKeep + kWindmill});
    objBuilding& mill = *battle.building("dwarf_windmill");
    mill.setHP(mill._hp_max - 1);
    battle.send(_player_gid, UnitType::gnom, {860, 400});
    ASSERT_TRUE(battle.waitUntil([&] { return !mill.isHurt(); }, kLong));
    battle.slayAllEnemyUnits();
    battle.wait(3000);

    mill.setHP(mill._hp_max - 50);
    battle.send(_player_gid, UnitType::gnom, {860, 400});
    // Two counts are needed: an enemy that came and fell again would show only in the length of
    // the kill list.
    const std::size_t fallen = battle.field().stats_obj.kills_list.size();
    ASSERT_TRUE(battle.waitUntil([&] { return !mill.isHurt(); }, kLong));
    EXPECT_EQ(getUnitsCount(battle.field(), _enemy_gid), 0);
    EXPECT_EQ(battle.field().stats_obj.kills_list.size(), fallen);
}

TEST(Windmill, InRuinsSendsAMinotaurOntoAnEmptyFieldButNoSecondOneWhenAllIsLost) {
    TestBattle battle({.level = kWindmill + R"(<unit type="zombe" gid="1" x="2500" y="300"/>)"});
    Field& field = battle.field();
    // With no lair in the level, the zombie's death leaves no enemy at all, and the ruined mill
    // answers this with a minotaur.
    battle.slayAllEnemyUnits();
    battle.send(_player_gid, UnitType::warrior, {200, 700});
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::minotaur), 1);

    for (objBuilding* building : field.objs)
        building->_dead = true;
    ASSERT_TRUE(battle.waitUntil([&] { return field.hasEnded(); }, kLong)) << "the castle has fallen";
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::minotaur), 1);
    EXPECT_EQ(field.level_obj.win, 0);
}

TEST(Ambush, LiesHiddenUntilHitAndThenKeepsToItsPost) {
    TestBattle battle({.level = R"(<unit type="skelet" gid="1" x="1500" y="400" stealth="1"/>)"});
    objUnit& skeleton = *battle.field().units[0];
    objUnit& bait = battle.dummy(_player_gid, {1300, 400});
    battle.wait(5000);
    // mutationout is the act of a unit lying hidden. The bait stands 200 away for five seconds and
    // goes unharmed.
    EXPECT_EQ(skeleton._act, Act::mutationout);
    damageUnit(battle.field(), skeleton, 1, DAMAGE_TYPE_TRUE, nullptr);
    ASSERT_TRUE(battle.waitUntil([&] { return bait.isHurt(); }));
    // At 1000 the bait is 500 from the post, so the skeleton must give it up, go back and hide
    // again.
    bait.x = 1000;
    ASSERT_TRUE(battle.waitUntil([&] { return skeleton._act == Act::mutationout; }, kLong));
    EXPECT_NEAR(skeleton.x, 1500, 20);
}

TEST(Bosses, GuardTheirPostsAndLeaveTheirHeirs) {
    // What is expected of one boss: post is the distance within which it takes on a foe, lastSpell
    // is null for a boss without spells, and heirs, if set, is the type of the six units that
    // appear at its death.
    struct Boss {
        const char* type;
        int lvl;
        double post;
        double hp;
        const char* lastSpell;
        std::optional<UnitType> heirs;
    };
    const Boss bosses[] = {{"trol", 1, 300, 2450, nullptr, {}},
                           {"witch", 1, 300, 1575, "srevive", {}},
                           {"dragon", 1, 900, 15750, nullptr, {}},
                           {"minotaur", 1, 300, 22750, "pull", {}},
                           {"mag_evil", 10, 300, 2327 + 9 * 2 + 20, "morph", UnitType::vampire},
                           {"mag_evil", 11, 300, (2450 + 10 * 2 + 20) * 10, "nrevive", UnitType::elf_evil}};
    for (const Boss& expected : bosses) {
        SCOPED_TRACE(expected.type);
        TestBattle battle({.level = kKeep + R"(<hero gid="1" x="2400" y="1000" type=")" + expected.type + R"(" lvl=")" +
                                    std::to_string(expected.lvl) + R"("/>)"});
        objUnit& boss = *battle.field().units[0];
        EXPECT_EQ(boss._hp, expected.hp);
        // EXPECT_STREQ takes two null pointers as equal, which covers the bosses without spells.
        EXPECT_STREQ(boss._spells.empty() ? nullptr : boss._spells.back().entry->type.c_str(), expected.lastSpell);

        // The bait stands 5 outside the boss's reach, at 2095 for a post of 300, and must leave
        // the boss unmoved; moving it 10 nearer puts it 5 inside.
        objUnit& bait = battle.dummy(_player_gid, {2400 - expected.post - 5, 1000});
        battle.wait(5000);
        EXPECT_EQ(boss.x, 2400);
        bait.x += expected.lvl > 10 ? 150 : 10; // the lich raises the dead until a foe is within its plague's reach
        EXPECT_TRUE(battle.waitUntil([&] { return bait.isHurt() || bait._dead; }, 60'000));

        battle.slay(boss);
        EXPECT_EQ(getUnitsCount(battle.field(), _enemy_gid), expected.heirs ? 6 : 0);
        EXPECT_EQ(battle.count(_enemy_gid, expected.heirs.value_or(boss._type)), expected.heirs ? 6 : 0);
    }
}

} // namespace
} // namespace dunmarrow
