/*
 * Crowds a field with units and checks what shows only in numbers: that a seed replays to the same
 * save text, that unit types get to attack while bodies go, and that the fast searches agree with
 * a slow one. fightFor runs one seeded battle and returns its save as text, so two runs compare as
 * strings. plainNearest is the yardstick for getNearestUnits, which has to give the same units in
 * the same order.
 */
#include "battle/field/battle_save.hpp"
#include "battle/field/queries.hpp"
#include "support/test_battle.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

constexpr int kArmySize = 60;

std::string fightFor(Millis time, std::uint64_t seed) {
    TestBattle battle({.level = kLair, .seed = seed});
    battle.fillArmies(kArmySize);
    battle.wait(time);
    return battleSaveText(battle.field());
}

// The nearest, again and again, out of the list of all units.
Units plainNearest(const Field& field, const Search& search) {
    Units chosen;
    // The count may be a fraction and is in effect rounded up: 2.5 lets a third unit in, as 2 is
    // still below it, and 0 lets in none.
    while (static_cast<double>(chosen.size()) < search.count) {
        objUnit* best = nullptr;
        double bestDistance = search.rr;
        for (objUnit* unit : field.units) {
            const double dd = get_dd(unit->position(), search.around);
            // Distances are squared, like rr, and the limit itself is out of reach. As an equal
            // distance is passed over too, the earliest unit in the list wins a tie.
            if ((unit->_gid == search.gid) != search.sameSide || std::ranges::count(chosen, unit) || dd >= bestDistance)
                continue;
            best = unit;
            bestDistance = dd;
        }
        if (!best) break;
        chosen.push_back(best);
    }
    return chosen;
}

TEST(LargeFight, IsTheSameForTheSameSeed) {
    const std::string first = fightFor(15'000, 7);
    EXPECT_TRUE(first == fightFor(15'000, 7));
    EXPECT_FALSE(first == fightFor(15'000, 8));
}

TEST(LargeFight, EveryTypeFightsWithNothingMissingAndBodiesAreClearedAway) {
    TestBattle battle;
    Field& field = battle.field();
    std::set<UnitType> fought{UnitType::tax_collector}; // he never attacks
    for (int frame = 0; frame < 60 * 60; ++frame) {
        battle.fillArmies(kArmySize);
        battle.frames(1);
        for (const objUnit* unit : field.units)
            if (unit->_act == Act::attack) fought.insert(unit->_type);
    }
    EXPECT_EQ(fought.size(), kFightingTypeCount);
    EXPECT_GT(field.level_obj.kills + field.level_obj.lost, 100);
    EXPECT_LT(field.deads_mc.numChildren(), 60u);
    EXPECT_THAT(battle.missing(), testing::IsEmpty());

    field.gameEndHandler(true);
    battle.waitFor("screenLevelOver");
}

TEST(LargeFight, SearchesGiveWhatAPlainScanOfTheWholeListGives) {
    TestBattle battle;
    Field& field = battle.field();
    Random random(3);
    for (int round = 0; round < 60; ++round) {
        battle.fillArmies(kArmySize);
        const Point spot = field.units[static_cast<std::size_t>(random.between(0, kArmySize))]->position();
        battle.cast("revive", spot);
        battle.wait(500);
        for (int twins = 0; twins < 3; ++twins) // ties, which the order of the list settles
            battle.send(_enemy_gid, UnitType::giant_rat, spot);

        for (const Gid gid : {_player_gid, _enemy_gid}) {
            for (const bool sameSide : {true, false}) {
                Units inListOrder;
                for (objUnit* unit : field.units)
                    if ((unit->_gid == gid) == sameSide) inListOrder.push_back(unit);
                // The order is compared as well as the members, since it decides between units
                // equally far away.
                ASSERT_EQ(field.units.side(gid, sameSide), inListOrder);
                const Search search{spot, gid, sameSide, squared(random.between(20, 400)), 8 * random.uniform()};
                ASSERT_EQ(getNearestUnits(field, search), plainNearest(field, search));
            }
        }
    }
}

} // namespace
} // namespace dunmarrow
