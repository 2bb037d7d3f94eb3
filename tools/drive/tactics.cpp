/*
 * Rates the icons of the bars against the present field and returns the best choice as a Move, or
 * nothing. Spells are measured in hit points per silver, tried at the position of each unit in
 * sight; recruits by how short the army is of their type. Nothing is kept between calls, so each
 * choice rests on the field as it stands.
 */
#include "drive/tactics.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"

#include <algorithm>
#include <numeric>

namespace dunmarrow {

namespace {

constexpr Point kCastleGate{Field::kCastlePlace.x + 40, Field::kCastlePlace.y + 40};
constexpr double kStandOff = 70; // beyond a recruit's own reach
constexpr double kSight = 350;
constexpr int kGuardBeforeCollectors = 1;
constexpr int kFairArmy = 14;          // below it, recruits come before spells and monuments
constexpr double kMonumentLoad = 3000; // what a collector takes from a treasury that holds more

constexpr double kRankAndFileShare = 4;
constexpr double kSupportShare = 1.5;
constexpr int kElitePrice = 1000;

// The worth of a spell is counted in hit points.
constexpr double kFairHitPointsPerSilver = 0.75;
constexpr double kSpareSilver = 2500;    // with this much, the army cannot spend it all and less will do
constexpr double kWorthOfACondition = 8; // for each target and second
constexpr double kWorthOfABody = 450;
constexpr double kStormStrikesPerSecond = 1.25;

bool isSoldier(const objUnit& unit) {
    return !unit._dead && !unit.unit_data._taxman;
}

int armySize(const Field& field) {
    return static_cast<int>(
        std::ranges::count_if(field.units.alliesOf(_player_gid), [](const objUnit* unit) { return isSoldier(*unit); }));
}

// The x that the army or, failing that, the village has reached.
double groundHeld(const Field& field, double enemyX) {
    double x = kCastleGate.x;
    for (const objUnit* unit : field.units.alliesOf(_player_gid))
        if (isSoldier(*unit)) x = std::max(x, unit->x);
    // A building counts while the enemy is left of it or less than 140 past it: with the enemy at
    // 1000, one at 900 counts (1040) and one at 850 does not (990).
    for (const objBuilding* building : field.objs)
        if (building->_gid == _player_gid && building->x + 2 * kStandOff > enemyX) x = std::max(x, building->x);
    return x;
}

// Takes the first match in the order of field.buildings, not the nearest, and passes over those
// that field.objs still lists.
const objBuilding* ruinToRebuild(const Field& field) {
    for (const Ref<objBuilding>& building : field.buildings)
        if (building && needsRepair(*building, _player_gid) && !std::ranges::count(field.objs, building.get()))
            return building.get();
    return nullptr;
}

// How many of a type the army should have, relative to the others.
double shareOf(const UnitData& unit) {
    if (unit.class_ == CLASS_HEALER || unit.class_ == CLASS_WIZARD || unit.repair > 0) return kSupportShare;
    return unit.cost > kElitePrice ? kSupportShare : kRankAndFileShare;
}

int collectorsWanted(const Field& field) {
    const auto houses = std::ranges::count_if(
        field.objs, [](const objBuilding* building) { return building->_gid == _player_gid && building->yieldsTax(); });
    return std::max(static_cast<int>(houses), field.goldAwaited ? 1 : 0);
}

double worthOfCast(const Field& field, const BarIcon& icon, Point at) {
    const SpellValues spell = icon.spell->entry->valuesAt(icon.lvl);
    const Search search{at, _player_gid, icon.spell->entry->tar, squared(spell.range), spell.targets};
    const auto sum = [](const Units& units, auto worth) {
        return std::accumulate(units.begin(), units.end(), 0.0,
                               [&](double total, const objUnit* unit) { return total + worth(*unit); });
    };
    switch (icon.spell->kind) {
    case SpellKind::heal:
        return sum(getNearestDamagedUnits(field, search), [&](const objUnit& unit) {
            // Healing beyond the maximum is worth nothing: power 50 on a unit short of 20 adds 20.
            return unit._dead ? 0 : std::min(spell.power, unit._hp_max - unit._hp);
        });
    case SpellKind::lightning:
        return sum(getNearestUnits(field, search),
                   [&](const objUnit& unit) { return std::min(spell.power, unit._hp); });
    case SpellKind::revive: return kWorthOfABody * static_cast<double>(getNearestDeads(field, search, false).size());
    case SpellKind::storm: {
        const Units under = getNearestUnits(field, {at, _player_gid, false, search.rr});
        const double strikes = spell.seconds * kStormStrikesPerSecond;
        // No worth while storm_mc is set. Otherwise 8 seconds make 10 strikes, which at power 30
        // give 300, capped by the hit points of all units beneath.
        return field.storm_mc
                   ? 0
                   : std::min(strikes * spell.power, sum(under, [](const objUnit& unit) { return unit._hp; }));
    }
    default:
        return sum(getNearestUnits(field, search), [&](const objUnit& unit) {
            // Only units in a fight and under neither blessing nor curse count; three of them for
            // 10 seconds are worth 240.
            const bool fighting = unit._act == Act::attack || unit._act == Act::reload;
            return fighting && unit._bless + unit._curse == 0 ? kWorthOfACondition * spell.seconds : 0;
        });
    }
}

bool savingForMonument(const Field& field, int price) {
    // What would be left after the purchase decides: from 3500 silver a price of 400 leaves 3100
    // and is allowed, while 600 leaves 2900 and is held back.
    return field.goldAwaited && armySize(field) >= kFairArmy && field.player_obj.points() - price <= kMonumentLoad;
}

} // namespace

Point rallyPoint(const Field& field, double standOff) {
    const objWarrior* enemy = getNearestEnemyTar(field, kCastleGate, _player_gid);
    if (!enemy) return kCastleGate;
    // The nearer of two limits wins: with the enemy at 1000, a stand-off of 170 and ground held up
    // to 900, the point is 830; with ground only up to 600, it is 600.
    return {std::max(kCastleGate.x / 2, std::min(enemy->x - standOff, groundHeld(field, enemy->x))), enemy->y};
}

std::optional<Move> chooseSpell(const Field& field, const std::vector<BarIcon*>& spells) {
    const double silver = field.player_obj.points();
    const bool thrifty = armySize(field) < kFairArmy || field.goldAwaited || field.ai.waiting;
    // The starting rate is the bar to clear: a spell for 100 silver must be worth more than 105
    // hit points when thrifty, 75 normally and 30 with silver to spare.
    double bestRate = kFairHitPointsPerSilver * (thrifty ? 1.4 : silver > kSpareSilver ? 0.4 : 1);
    const double inSight = groundHeld(field, 0) + kSight;
    std::optional<Move> best;
    for (const BarIcon* icon : spells) {
        if (icon->cost > silver || icon->reload > 0) continue;
        for (const objUnit* unit : field.units) {
            if (unit->x > inSight) continue;
            const double rate = worthOfCast(field, *icon, unit->position()) / icon->cost;
            if (rate <= bestRate) continue;
            bestRate = rate;
            best = Move{icon, unit->position()};
        }
    }
    return best;
}

std::optional<Move> chooseRecruit(const Field& field, const std::vector<BarIcon*>& roster) {
    const objBuilding* ruin = ruinToRebuild(field);
    std::optional<Move> best;
    double bestNeed = 0;
    for (const BarIcon* icon : roster) {
        const UnitData& unit = unitData(icon->type);
        const int serving = get_units_count(field, _player_gid, icon->type);
        if (serving >= icon->limit || icon->reload > 0) continue;
        if (unit._taxman) {
            const bool guarded = armySize(field) >= kGuardBeforeCollectors * (serving + 1) || field.tutorialRunning;
            if (!guarded || serving >= collectorsWanted(field)) continue;
            // A collector who is wanted and guarded ends the search at once, replacing any soldier
            // picked earlier in the roster.
            best = Move{icon, kCastleGate};
            break;
        }
        const bool builder = unit.repair > 0 && ruin;
        // Dividing by the number serving plus one evens out the mix: a share of 4 with three
        // serving gives 1, so a support type with none serving, at 1.5, goes first.
        const double need = (builder ? kRankAndFileShare : shareOf(unit)) / (serving + 1);
        if (need <= bestNeed || savingForMonument(field, icon->cost)) continue;
        bestNeed = need;
        best = Move{icon, builder ? ruin->position() + Point{-kStandOff, 0} : rallyPoint(field, unit.r + kStandOff)};
    }
    // The price is checked only now, so that a cheaper recruit does not step in for the one needed
    // most and spend his silver.
    return best && best->icon->cost <= field.player_obj.points() ? best : std::nullopt;
}

} // namespace dunmarrow
