/*
 * Checks how a unit's stats are set up, changed and restored during a battle. Each test builds its
 * own TestBattle, puts units on the field with send or dummy, moves time on with frames, wait or
 * waitUntil, and then reads the unit's public fields. A reference returned by send or dummy goes
 * on showing the live unit, so the value to compare with is copied before a spell is cast. Casts
 * and waits must stay in their order, because the checks fall just before or after an effect
 * starts or ends.
 */
#include "battle/field/combat.hpp"
#include "battle/field/queries.hpp"
#include "support/test_battle.hpp"

#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

TEST(Units, AreScaledForTheirSide) {
    TestBattle battle({.attributes = R"(lvl="9")", .difficulty = 2, .prepare = [](Game& game) {
                           for (const char* item : {"marketday", "protectionring", "boost_magic", "mag_red"})
                               game.progress.login_obj_set_item_lvl(item, 1);
                       }});
    const objUnit& spider = battle.send(_enemy_gid, UnitType::spider, {900, 300}); // tier 3, 25 damage, 330 hp
    // Damage doubles from 25 to 50 and health quadruples from 330 to 1320 before the common factor
    // 1.4 is applied, which gives 70 and 1848.
    EXPECT_DOUBLE_EQ(spider._dmg, 50 * 1.4);
    EXPECT_DOUBLE_EQ(spider._hp, 1320 * 1.4);
    EXPECT_DOUBLE_EQ(spider._money, 126);
    const objUnit& mage = battle.send(_player_gid, UnitType::mag_red, {300, 300});
    // The divisor is 3.0 so that the expected value keeps its fraction: 200 / 3.0 is about 66.67.
    EXPECT_DOUBLE_EQ(mage._dmg, 50 * 4 / 3.0);
    EXPECT_EQ(mage._resist, 30);
    EXPECT_EQ(battle.building("keep")->_hp, 2250);
    EXPECT_EQ(battle.building("keep")->_armor, 100);
    EXPECT_EQ(battle.building("castle")->_hp, 1500);
}

TEST(Units, ShowFiveDrawnSidesAndThreeMirrored) {
    TestBattle battle;
    objUnit& unit = battle.dummy(_player_gid, {}, UnitType::warrior);
    unit.setAct(Act::go);
    // A direction with positive x reuses the sequence of the one with x negated and flips it: {-1,
    // 0} shows go_sw plainly, {1, 0} shows it with xScale -1. The two directions with x at zero
    // have sequences of their own.
    const std::tuple<Point, const char*, double> cases[] = {
        {{0, 1}, "go_se", 1},  {{1, 1}, "go_s", -1},  {{1, 0}, "go_sw", -1}, {{1, -1}, "go_w", -1},
        {{0, -1}, "go_nw", 1}, {{-1, -1}, "go_w", 1}, {{-1, 0}, "go_sw", 1}, {{-1, 1}, "go_s", 1}};
    for (const auto& [direction, sequence, mirror] : cases) {
        // One unit goes through all the rows, so a plain row that follows a mirrored one also
        // proves that xScale returns to 1.
        unit.setDir(direction);
        EXPECT_EQ(unit.getBody().sequence().name, sequence);
        EXPECT_EQ(unit.getBody().xScale, mirror) << sequence;
    }
}

TEST(Units, RiseOneLevelAFrameAndEarnTheirStar) {
    TestBattle battle;
    objUnit& warrior = battle.send(_player_gid, UnitType::warrior, {300, 300});
    objUnit& enemy = battle.send(_enemy_gid, UnitType::skelet, {2000, 300});
    const double armor = warrior._armor;
    // Both sides get the same experience, so the enemy's staying at level 1 below shows that
    // experience alone does not raise it.
    warrior._xp = enemy._xp = 450;
    // One frame gives one level even when the experience is enough for several. The repeated 4
    // shows that the climb stops there with 450 points.
    for (const int level : {2, 3, 4, 4}) {
        battle.frames(1);
        EXPECT_EQ(warrior._lvl, level);
    }
    EXPECT_EQ(warrior._dmg, 20 + 3);
    // Three levels gained add 5 health each, and 10 more come on top: 110 + 15 + 10 = 135.
    EXPECT_EQ(warrior._hp, 110 + 3 * 5 + 10);
    EXPECT_EQ(warrior._armor, armor + 10);
    EXPECT_EQ(enemy._lvl, 1);
    EXPECT_TRUE(battle.field().stats_obj.super_list.contains(UnitType::warrior));
    EXPECT_EQ(battle.field().level_obj.unitmax, 4);
    EXPECT_TRUE(battle.earned(Achievement::Captain));
    EXPECT_FALSE(battle.earned(Achievement::General));
}

TEST(Conditions, ChangeTheStatsOnceOrAddUpAndThenGiveThemBack) {
    struct Case {
        const char* spell;
        Gid side;
        // A pointer to member lets one loop read a different stat for each spell.
        double objWarrior::*stat;
        // The difference from the plain value after two casts one second apart, not after one.
        double changeByTwo;
    };
    const Case cases[] = {
        {"slow", _enemy_gid, &objWarrior::_s, -0.02},      {"curse", _enemy_gid, &objWarrior::_dmg, -15},
        {"scurse", _enemy_gid, &objWarrior::_s, -0.01},    {"bless", _player_gid, &objWarrior::_dodge, 20},
        {"shield", _player_gid, &objWarrior::_thorns, 50}, {"mass_resist", _player_gid, &objWarrior::_resist, 80}};
    TestBattle battle;
    Point at{300, 600};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        // The step comes first, so the first dummy stands at x 600 and later ones 300 further
        // right each time, apart from the units of earlier cases.
        at.x += 300;
        objUnit& unit = battle.dummy(c.side, at);
        const double plain = unit.*c.stat;
        ASSERT_TRUE(battle.cast(c.spell, at));
        battle.wait(1000);
        battle.cast(c.spell, at);
        EXPECT_NEAR(unit.*c.stat, plain + c.changeByTwo, 1e-9);
        // Counted from the first cast, the checks fall at 1000, 2500 and 3500 ms. The change must
        // outlast the second cast by 1500 ms and be wholly gone 2500 ms after it.
        battle.wait(1500);
        EXPECT_NE(unit.*c.stat, plain);
        battle.wait(1000);
        EXPECT_NEAR(unit.*c.stat, plain, 1e-9);
    }
}

TEST(Conditions, PoisonDrainsButNeverKillsAndHealingCuresIt) {
    TestBattle battle;
    objUnit& sick = battle.dummy(_enemy_gid, {900, 300});
    objUnit& frail = battle.dummy(_enemy_gid, {910, 300});
    frail.setHP(5);
    battle.cast("plague", {900, 300});
    battle.wait(1000);
    EXPECT_NEAR(sick._hp, 980, 0.01);
    // The heal adds its power of 5 and ends the drain: 980 becomes 985 and is still 985 two
    // seconds later.
    sick.addCon({._act = SpellKind::heal, ._power = 5});
    battle.wait(2000);
    EXPECT_NEAR(sick._hp, 985, 0.01);
    EXPECT_EQ(sick._poison, 0);
    EXPECT_FALSE(frail._dead);
}

TEST(Conditions, ACurseNeitherHealsTheVictimNorWalksTheCursedBackwards) {
    TestBattle battle;
    objUnit& victim = battle.dummy(_player_gid, {900, 600});
    victim.setHP(500);
    objUnit& rat = battle.send(_enemy_gid, UnitType::giant_rat, {920, 600});
    objUnit& zombie = battle.send(_enemy_gid, UnitType::zombe, {980, 600});
    battle.cast("curse", {950, 600});
    battle.cast("slow", {950, 600});
    // Both stats are below zero here on purpose: a hit of -1 could add health, and a negative
    // speed could move the walker backwards.
    EXPECT_EQ(rat._dmg, -1);
    EXPECT_LT(zombie._s, 0);
    battle.wait(1900);
    // Without this check the unchanged health below would prove nothing, since a victim that was
    // never struck also keeps its 500.
    EXPECT_GT(victim._xp, 0) << "it was never hit";
    EXPECT_EQ(victim._hp, 500);
    EXPECT_EQ(zombie.x, 980);
}

TEST(Conditions, AFrozenWalkerFightsOnceItHasThawed) {
    TestBattle battle;
    objUnit& victim = battle.dummy(_player_gid, {900, 600});
    battle.send(_enemy_gid, UnitType::skelet, {960, 600});
    battle.cast("freeze", {960, 600});
    battle.wait(1900);
    EXPECT_FALSE(victim.isHurt());
    // The wait for a hit is needed as well: a walker that stayed frozen for good would pass the
    // check above.
    EXPECT_TRUE(battle.waitUntil([&] { return victim.isHurt(); }));
}

TEST(Heroes, JoinWithTheirLevelsAndPerksAndWaitUntilTheyAreHit) {
    TestBattle battle({.prepare = [](Game& game) {
        constexpr int uid = static_cast<int>(UnitType::warrior);
        game.progress.login_obj.hero_id1 = uid;
        // The unit type's number serves three times: as the chosen hero, as the index into heroes
        // and as the record's own id.
        game.progress.login_obj.heroes[uid] = {.id = uid, .xp = 700, .lvl = 3, .perks = {"zeal", "lost_art", "banner"}};
    }});
    ASSERT_EQ(battle.field().my_heroes.size(), 1u);
    objHero& hero = *battle.field().my_heroes[0];
    EXPECT_EQ(hero._hp, 231 + 2 * 2);
    // Level 3 is two levels above the first, worth 1 damage each: (22 + 2) * 1.5 = 36.
    EXPECT_DOUBLE_EQ(hero._dmg, (20 * 1.1 + 2) * 1.5);
    EXPECT_EQ(hero._name, "warrior Player");
    // The hero is of the warrior type but is not counted among the warriors on the field.
    EXPECT_EQ(get_units_count(battle.field(), _player_gid, UnitType::warrior), 0);

    // The two dummies stand on either side of the limit: 190 away is within reach of the armour
    // bonus, 210 is not. The waits bracket its time in the same way, between 8900 and 9100 ms.
    objUnit& near = battle.dummy(_player_gid, hero.position() + Point{190, 0});
    objUnit& far = battle.dummy(_player_gid, hero.position() + Point{210, 0});
    battle.wait(8900);
    EXPECT_EQ(near._armor, 0);
    battle.wait(200);
    EXPECT_EQ(near._armor, 15);
    EXPECT_EQ(far._armor, 0);
    EXPECT_EQ(hero.position(), (Point{180, 420}));

    const objUnit& rat = battle.send(_enemy_gid, UnitType::giant_rat, hero.position() + Point{0, 60});
    ASSERT_TRUE(battle.waitUntil([&] { return rat._dead; }));
    EXPECT_EQ(battle.field().finalStats().my_heroes.at(0)._kills, 1);
}

} // namespace
} // namespace dunmarrow
