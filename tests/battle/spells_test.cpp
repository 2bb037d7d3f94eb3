/*
 * Casts spells around one spot of the field and checks whom they reach and with what effect. The
 * fixture sets up a fresh battle for each test and puts dummies at offsets along x from that spot,
 * so distances can be read off the arguments; a dummy zombie starts with 1000 hit points.
 * battle.cast tells whether the spell found a use, and effects that take time are looked at after
 * a wait. The last two tests leave the choice of spell or target to the units.
 */
#include "battle/field/spells.hpp"
#include "battle/field/storm.hpp"
#include "support/test_battle.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using testing::ElementsAre;

// South of where any sheep strolls.
constexpr Point kSpot{1000, 1000};

struct Spells : testing::Test {
    objUnit& enemy(double dx, UnitType type = UnitType::zombe) {
        return battle.dummy(_enemy_gid, kSpot + Point{dx, 0}, type);
    }
    objUnit& ally(double dx, UnitType type = UnitType::warrior) {
        return battle.dummy(_player_gid, kSpot + Point{dx, 0}, type);
    }

    TestBattle battle;
    // Bound to the battle, so it has to be declared after it: members are built in the order of
    // declaration.
    Field& field = battle.field();
};

TEST_F(Spells, ComeToNothingWithoutTargets) {
    for (const char* spell : {"heal", "sheal", "lightning", "meteor", "quake", "push", "pull", "morph", "srevive",
                              "revive", "nrevive", "plague", "bless"})
        EXPECT_FALSE(battle.cast(spell, kSpot)) << spell;
}

TEST_F(Spells, LightningGrowsWithItsLevelAndTakesAnAnimalToo) {
    // They are created out of order, so that distance and not age decides. Of 2.5 targets the
    // spell makes three, at 0, 50 and 115; the one at 119 is in range but comes fourth. The sheep
    // does not use up a place.
    objUnit &fourth = enemy(119), &first = enemy(0), &second = enemy(50), &third = enemy(-115);
    const objUnit& sheep = field.addAnimal(UnitType::sheep, kSpot);
    ASSERT_TRUE(battle.cast("lightning", kSpot, 3)); // range 120, 2.5 targets, power 40
    EXPECT_THAT((std::array{first._hp, second._hp, third._hp, fourth._hp}), ElementsAre(960, 960, 960, 1000));
    EXPECT_DOUBLE_EQ(sheep._hp, sheep._hp_max - 40);
}

TEST_F(Spells, MeteorAndQuakeNeedTwoTargets) {
    objUnit &caster = ally(-50), &first = enemy(0);
    EXPECT_FALSE(battle.cast("meteor", kSpot));
    // With a single enemy about, the quake is cast but does no harm.
    EXPECT_TRUE(battle.cast("quake", kSpot, 1, &caster));
    EXPECT_EQ(first._hp, 1000);
    objUnit &second = enemy(40), &farFromCaster = enemy(90);
    battle.cast("meteor", kSpot);
    battle.cast("quake", kSpot, 1, &caster);
    // The meteor takes 60 and the quake 45, together 105. The one at 90 loses only the 60, since
    // the quake is measured from the caster, who stands 140 away from it.
    EXPECT_THAT((std::array{first._hp, second._hp, farFromCaster._hp}), ElementsAre(895, 895, 940));
}

TEST_F(Spells, PushThrowsBackAllButTheRagedAndPullFetchesTheFarthestArcher) {
    objUnit &caster = ally(0), &plain = enemy(30), &raged = enemy(60);
    raged._raged = true;
    battle.cast("push", plain.position(), 1, &caster);
    EXPECT_THAT((std::array{plain.x, plain._hp, raged.x, raged._hp}), ElementsAre(1110, 960, 1060, 960));

    objUnit &near = enemy(100, UnitType::goblin_archer), &far = enemy(200, UnitType::goblin_archer),
            &melee = enemy(250);
    battle.cast("pull", kSpot, 1, &caster);
    battle.wait(300);
    // The farthest archer ends 80 from the caster. The one at 250 is farther off but no archer, so
    // it stays.
    EXPECT_THAT((std::array{near.x, far.x, melee.x}), ElementsAre(1100, 1080, 1250));
}

TEST_F(Spells, MorphMakesSheepOfAllButHeroesAndAmbushers) {
    objUnit &plain = enemy(0), &hidden = enemy(10);
    hidden.hide();
    const objUnit& hero = field.spawn_hero(UnitType::orc, 1, _enemy_gid, kSpot);
    const std::size_t flock = field.animals.size();
    ASSERT_TRUE(battle.cast("morph", kSpot));
    EXPECT_THAT((std::array{plain._dead, hidden._dead, hero._dead}), ElementsAre(true, false, false));
    EXPECT_EQ(field.animals.size(), flock + 1);
    EXPECT_TRUE(battle.waitUntil([&] { return field.level_obj.kills == 1; }));
}

TEST_F(Spells, HealMendsFriendsAndBurnsTheUndead) {
    objUnit &zombie = enemy(0), &goblin = enemy(10, UnitType::goblin), &hurt = ally(20), &healer = ally(30);
    // Nobody on the player's side is hurt yet, so it is the undead zombie alone that gives the
    // spell a use.
    EXPECT_TRUE(battle.cast("heal", kSpot));
    EXPECT_THAT((std::array{zombie._hp, goblin._hp}), ElementsAre(977, 1000));
    hurt.setHP(100);
    healer._healing = 150;
    battle.cast("sheal", kSpot, 1, &healer);
    EXPECT_THAT((std::array{hurt._hp, zombie._hp}), ElementsAre(160, 977));
}

TEST_F(Spells, ReviveRaisesAHeroAndLaysHisSoul) {
    objUnit& hero = field.spawn_hero(UnitType::warrior, 1, _player_gid, kSpot);
    const std::size_t flock = field.animals.size();
    battle.slay(hero);
    EXPECT_EQ(field.animals.size(), flock + 1);
    ASSERT_TRUE(battle.cast("revive", kSpot));
    battle.wait(2000);
    EXPECT_EQ(hero._hp, 192 * 1.5);
    EXPECT_EQ(hero.alpha, 1);
    EXPECT_EQ(hero.getBody().filter, Filter::none);
    EXPECT_GT(hero.x, kSpot.x) << "he marches on the keep";
    EXPECT_EQ(field.animals.size(), flock);
}

TEST_F(Spells, TheLichRaisesTheNearestOfItsOwnDeadAtHalfStrength) {
    objUnit& lich = enemy(-50, UnitType::mag_evil);
    // The two nearest the spot, at 0 and 30, rise, and the body at 60 stays. Ours, at 10, is
    // nearer than the second but not of the lich's side.
    const std::array<objUnit*, 3> fallen{&enemy(60), &enemy(0), &enemy(30)};
    objUnit& ours = ally(10);
    for (objUnit* body : {fallen[0], fallen[1], fallen[2], &ours})
        battle.slay(*body);
    ASSERT_TRUE(battle.cast("nrevive", kSpot, 1, &lich)); // two of them within 200, at half their hit points
    battle.wait(500);
    EXPECT_TRUE(fallen[0]->_dead);
    for (const objUnit* risen : {fallen[1], fallen[2]}) {
        EXPECT_FALSE(risen->_dead);
        EXPECT_EQ(risen->_hp, 500);
        EXPECT_EQ(risen->parent(), &field.objs_mc);
        EXPECT_EQ(risen->getBody().filter, Filter::none);
    }
    EXPECT_TRUE(ours._dead);
    EXPECT_EQ(ours.parent(), &field.deads_mc);
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::zombe), 2);
}

TEST_F(Spells, SkeletonsRiseFromBodiesButNotFromHeroes) {
    battle.slay(field.spawn_hero(UnitType::warrior, 1, _player_gid, kSpot));
    // The Ref turns empty once the body has been taken away, so it can still be asked then.
    const Ref<objUnit> body = ally(10);
    battle.slay(*body);
    ASSERT_TRUE(battle.cast("srevive", kSpot, 1, &enemy(50)));
    EXPECT_EQ(battle.count(_enemy_gid, UnitType::skelet), 1);
    battle.wait(700);
    EXPECT_FALSE(body);
}

TEST_F(Spells, ASecondStormLengthensAndMovesTheFirst) {
    // The first two stand just inside and just outside the storm's reach of 140.
    objUnit &under = enemy(140), &other = enemy(-141), &later = enemy(600);
    battle.cast("storm", kSpot);
    battle.wait(500);
    EXPECT_THAT((std::array{under._hp, other._hp}), ElementsAre(950, 1000));
    battle.cast("storm", later.position(), 4);
    battle.wait(3400);
    EXPECT_EQ(field.storm_mc->position(), later.position());
    EXPECT_EQ(later._hp, 1000 - 3 * 50); // at about 1.7, 2.5 and 3.3 seconds
    battle.wait(200);
    EXPECT_FALSE(field.storm_mc);
}

TEST_F(Spells, AUnitCastsWhatItCanPayForOnEnoughTargets) {
    objUnit& mage = ally(0, UnitType::mag_red);
    const objUnit& first = enemy(100);
    EXPECT_FALSE(unitTryCast(field, mage, true));
    enemy(120);
    mage.learnSpell("slow");
    // This is one short of the 60 that the dearer spell costs.
    mage._mp = 59;
    EXPECT_FALSE(unitTryCast(field, mage, true)) << "it went on to the cheaper spell";
    mage._mp = 60;
    mage.setAct(Act::idle);
    ASSERT_TRUE(battle.waitUntil([&] { return first.isHurt(); }));
    EXPECT_EQ(first._hp, 940);
    EXPECT_EQ(mage._xp, 2 * XP_PER_CAST);
    EXPECT_LT(mage._mp, 20);
    EXPECT_THAT(battle.takeSounds(), testing::Contains(testing::StartsWith("spell_")));
}

TEST_F(Spells, AHealerWhosePatientHasRecoveredDoesNotStrikeHim) {
    objUnit& patient = enemy(30);
    patient.setHP(500);
    const objUnit& shaman = battle.send(_enemy_gid, UnitType::goblin_shaman, kSpot);
    ASSERT_EQ(shaman._tar, &patient);
    // He recovers after the shaman has chosen him and before the attack is done, so the healing
    // must come to nothing instead of landing as a blow.
    patient.setHP(1000);
    ASSERT_TRUE(battle.waitUntil([&] { return shaman._act != Act::attack; }));
    EXPECT_EQ(patient._hp, 1000);
}

} // namespace
} // namespace dunmarrow
