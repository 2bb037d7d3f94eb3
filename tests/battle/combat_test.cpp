/*
 * Plays single attacks on a test field and checks the exact health, silver and kills they leave
 * behind. Most tests place dummies with 1000 health, take a fighter with plain stats from the
 * fixture, change the one or two stats in question, and let the fixture deliver the blow. Damage
 * adds up within a test, so later expectations build on the earlier hits. Effects that need time,
 * such as a death or a reload, are reached by running frames of the battle.
 */
#include "battle/field/bullet.hpp"
#include "battle/field/combat.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "support/test_battle.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace dunmarrow {
namespace {

// Fighters stand at (1000, 400), so a target's x less 1000 is its distance. With 100 damage, no
// criticals and no mana, a plain hit costs a dummy exactly 100.
struct Combat : testing::Test {
    objUnit& attacker(UnitType type, Gid gid = _player_gid) {
        objUnit& unit = battle.dummy(gid, {1000, 400}, type);
        unit._dmg = 100;
        unit._dmg_crit_c = unit._mp_max = 0;
        unit._dmg_crit_ani = false;
        return unit;
    }
    // One attack, and the flight of its bullet.
    void hit(objUnit& unit, objWarrior& target) {
        unit._tar = target;
        // Calls the attack directly, so the test need not wait for the unit to choose a target or
        // to reload.
        unitShoot(field, unit);
        battle.waitUntil([&] { return field.bullets.empty(); });
    }

    TestBattle battle;
    // Bound to the battle above, which must therefore be declared first.
    Field& field = battle.field();
};

TEST_F(Combat, ArmourAndDodgingStopOnlyMissiles) {
    objUnit& target = battle.dummy(_enemy_gid, {1100, 400});
    objUnit& behind = battle.dummy(_enemy_gid, {1150, 400});
    objUnit& archer = attacker(UnitType::ranger);
    // This much armour halves the arrow's 100, which gives 950. The warrior's blow further down
    // still takes its full 100, in spite of both armour and dodging.
    target._armor = 100;
    hit(archer, target);
    EXPECT_EQ(target._hp, 950);
    EXPECT_EQ(behind._hp, 1000);

    target._dodge = 100;
    hit(archer, target);
    EXPECT_EQ(target._hp, 950);
    EXPECT_EQ(behind._hp, 900) << "a dodged arrow flies on";
    hit(attacker(UnitType::warrior), target);
    EXPECT_EQ(target._hp, 850);
}

TEST_F(Combat, MagicIsResistedHalfTheTimeAtAHundredAndOtherwiseHalved) {
    objUnit& target = battle.dummy(_enemy_gid, {1100, 400});
    target._resist = 100;
    int landed = 0;
    for (int i = 0; i < 1000; ++i)
        landed += damageUnit(field, target, 1, DAMAGE_TYPE_MAGIC, nullptr);
    // A thousand even chances spread by about 16 around 500, so a margin of 60 almost never fails
    // by bad luck.
    EXPECT_NEAR(landed, 500, 60);
    EXPECT_EQ(target._hp, 1000 - landed * 0.5);
}

TEST_F(Combat, CritSharesFinisherAndDestroyerMultiplyInTheirOrder) {
    objUnit& unit = attacker(UnitType::gnom); // double against buildings
    unit._dmg = 70;
    unit._dmg_crit_ani = true;
    unit._magic_dmg = 50;
    unit._true_dmg = 20;
    unit._finisher = 100;
    objBuilding& keep = *battle.building("keep");
    hit(unit, keep);
    // The critical raises 70 to 105. The magic half starts from 105 / 1.75 = 60 and gives 30, the
    // true fifth gives 21, and the physical share, doubled by both finisher and destroyer, gives
    // 420. The keep is left with 529.
    EXPECT_DOUBLE_EQ(keep._hp, 1000 - 105 / 1.75 * 0.5 - 105 * 0.2 - 105 * 2 * 2);
    // One attack uses the critical up.
    EXPECT_FALSE(unit._dmg_crit_ani);
}

TEST_F(Combat, HolinessThornsVampirismPoisonAndRush) {
    objUnit& zombie = battle.dummy(_enemy_gid, {1030, 400});
    zombie._thorns = 50;
    objUnit& paladin = attacker(UnitType::paladin);
    hit(paladin, zombie);
    // The paladin's 100 is doubled against the zombie, and thorns of 50 return half of those 200
    // to him.
    EXPECT_EQ(zombie._hp, 800);
    EXPECT_EQ(paladin._hp, 900);

    objUnit& vampire = attacker(UnitType::vampire, _enemy_gid);
    // Lowered first, so that there is room to heal: half of the 100 dealt comes back.
    vampire.setHP(100);
    hit(vampire, paladin);
    EXPECT_EQ(vampire._hp, 150);
    hit(attacker(UnitType::spider, _enemy_gid), paladin);
    EXPECT_EQ(paladin._cons.at(0)._ttl, 5000);

    objUnit& rat = battle.send(_enemy_gid, UnitType::giant_rat, {2000, 400});
    damageUnit(field, rat, 1, DAMAGE_TYPE_PHYSIC, &paladin);
    // Being hurt adds 0.04 to the rat's speed, and the one who hurt it becomes its target.
    EXPECT_DOUBLE_EQ(rat._s, 14 / 300.0 + 0.04);
    EXPECT_EQ(rat._tar, &paladin);
}

TEST_F(Combat, DeathComesBelowZeroAfterThePotionsAndPaysTwoBounties) {
    objUnit& ours = battle.dummy(_player_gid, {500, 400});
    ours.setHP(20);
    ours._potions = 2;
    // 20 less 90 is -70, and the two potions together give back 100.
    _damageUnit(field, ours, 90);
    EXPECT_EQ(ours._hp, 30);
    EXPECT_EQ(ours._potions, 0);

    // Keeps other income out, so the balance moves only by the bounties: 40 at the killing blow
    // and 50 once the death has played.
    field.player_obj.points_on = false;
    objUnit& zombie = battle.dummy(_enemy_gid, {1030, 400}); // tier 2
    objUnit& killer = attacker(UnitType::warrior);
    zombie.setHP(100);
    hit(killer, zombie);
    // A hit of 100 leaves exactly 0 health, which is still alive. The second one goes below.
    EXPECT_FALSE(zombie._dead);
    hit(killer, zombie);
    EXPECT_EQ(field.player_obj.points(), 1900 + 40);
    EXPECT_EQ(killer._xp, 5);
    battle.frames(1);
    EXPECT_EQ(field.level_obj.kills, 0) << "counted before its death has played";
    battle.wait(3000);
    EXPECT_EQ(field.player_obj.points(), 1900 + 40 + 50);
    EXPECT_EQ(field.level_obj.silver_kills, 50);
    EXPECT_THAT(field.stats_obj.kills_list, testing::ElementsAre(UnitType::zombe));
    EXPECT_EQ(zombie.getBody().filter, Filter::greyScale);
    EXPECT_DOUBLE_EQ(zombie.alpha, 0.55);
    EXPECT_TRUE(battle.earned(Achievement::FirstBlood));
}

TEST_F(Combat, AConeTakesItsAngleAndASplashSpreadsFromTheAttacker) {
    const auto at = [&](double degrees, double away) -> objUnit& {
        return battle.dummy(_enemy_gid, Point{1000, 400} + polar(degrees * std::numbers::pi / 180, away));
    };
    // Seen from the attacker, who faces 180 degrees, -91 lies 89 degrees off and 89 lies 91
    // degrees off, so one is just within the half circle and the other just outside. The distances
    // 63 and 65 do the same for the reach of 64.
    objUnit &target = at(180, 40), &inside = at(-91, 63), &outside = at(89, 40), &tooFar = at(180, 65);
    hit(attacker(UnitType::dwarrior), target); // 180 degrees, out to 44 and the body's 20
    EXPECT_THAT((std::array{target._hp, inside._hp, outside._hp, tooFar._hp}),
                testing::ElementsAre(900, 900, 1000, 1000));
    hit(attacker(UnitType::succubus), target); // 64 around her
    EXPECT_THAT((std::array{target._hp, inside._hp, outside._hp, tooFar._hp}),
                testing::ElementsAre(800, 800, 900, 1000));
}

TEST_F(Combat, AChainWeakensWithEachJump) {
    // Placed out of order, so that the chain must go by distance and not by age. Each jump keeps
    // nine tenths: 100, 90, 81, and the fourth body is spared.
    objUnit& first = battle.dummy(_enemy_gid, {1100, 400});
    objUnit& fourth = battle.dummy(_enemy_gid, {1170, 400});
    objUnit& third = battle.dummy(_enemy_gid, {1160, 400});
    objUnit& second = battle.dummy(_enemy_gid, {1150, 400});
    hit(attacker(UnitType::mag_white), first);
    EXPECT_THAT((std::array{first._hp, second._hp, third._hp, fourth._hp}), testing::ElementsAre(900, 910, 919, 1000));
}

TEST_F(Combat, ABulletPastItsRangeFallsWeakensAndIsGone) {
    objUnit& archer = attacker(UnitType::ranger); // reach 210
    objUnit& target = battle.dummy(_enemy_gid, {1260, 400});
    hit(archer, target);
    // The target is 260 away, 50 past the reach, and the arrow does less than its 100 but more
    // than half. At 320 away it is gone before it arrives.
    EXPECT_THAT(target._hp, testing::AllOf(testing::Gt(900), testing::Lt(950)));
    target.setHP(1000);
    target.x = 1320;
    hit(archer, target);
    EXPECT_EQ(target._hp, 1000);
    EXPECT_TRUE(field.bullets.empty());
}

TEST_F(Combat, ATowerShootsTheFirstInReachOnceAReload) {
    // Added first and so shot first, although the other stands much closer. Each shot takes 30.
    objUnit& first = battle.dummy(_player_gid, {1119, 400});
    objUnit& nearer = battle.dummy(_player_gid, {1010, 400});
    field.add_obj("bone_tower", _enemy_gid, {1000, 400}, 1);
    battle.frames(1);
    EXPECT_EQ(first._hp, 970);
    battle.wait(1500);
    EXPECT_EQ(first._hp, 940);
    EXPECT_EQ(nearer._hp, 1000);
}

TEST_F(Combat, ComradesWithinEarshotComeToHelp) {
    objUnit& victim = battle.dummy(_enemy_gid, {1030, 400});
    // The two stand 240 and 260 from the victim, on either side of the distance at which a call
    // for help is answered.
    objUnit& near = battle.send(_enemy_gid, UnitType::skelet, {1270, 400});
    objUnit& far = battle.send(_enemy_gid, UnitType::skelet, {1290, 400});
    objUnit& warrior = attacker(UnitType::warrior);
    hit(warrior, victim);
    EXPECT_EQ(near._tar, &warrior);
    EXPECT_NE(far._tar, &warrior);
}

TEST_F(Combat, AHurtGiantEatsASheep) {
    objUnit& troll = battle.send(_enemy_gid, UnitType::trol, {2000, 700});
    // The sheep stands right on the troll, so only the troll's full health spares it in the first
    // frame.
    const objUnit& sheep = field.addAnimal(UnitType::sheep, troll.position());
    battle.frames(1);
    EXPECT_FALSE(sheep._dead);
    troll.setHP(100);
    battle.frames(1);
    EXPECT_TRUE(sheep._dead);
    EXPECT_NEAR(troll._hp, 1099, 1);
    EXPECT_TRUE(battle.waitUntil([&] { return troll._act == Act::go; }));
}

} // namespace
} // namespace dunmarrow
