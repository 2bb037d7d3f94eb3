/*
 * Decides when the enemy sends units, which types, and from which building. The constructor
 * derives the pace from level, difficulty and wins, and fills a weighted pool; step() then runs
 * either the spawner or the waves, and does nothing on an empty pool. Both share the reload timer
 * and end in spawn(), which picks a building and a route and hands over to send(). Time left over
 * is kept, as the timers are added to and not reset.
 */
#include "battle/field/enemy_ai.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kReloadPace = 3; // the spawner's reload runs this much faster than the clock
constexpr Millis kCreditPerFrame = 100;
constexpr Point kDoorstep{0, 16};
constexpr double kWitchOdds = 0.7; // a draw above this brings one
constexpr Point kWitchApproach{600, -500};

constexpr Millis reload_max = 400; // between the units of a wave
constexpr Millis kFirstWaveDelay = 15000;
constexpr Millis kWavePause = 20000;
constexpr Millis kWavePauseCut = 500; // for each wave gone by
constexpr std::size_t kLargePool = 7;
constexpr Point kSky{0, -2000};

// Of several races the last one named here decides.
bool mayEnterPool(const UnitData& unit, const CampaignLevel& level) {
    bool allowed = true;
    if (unit._goblin) allowed = level.goblins;
    if (unit._animal) allowed = level.animals;
    if (unit._undead) allowed = level.undeads;
    if (unit._monster) allowed = level.monsters;
    if (unit._elf) allowed = level.elves;
    // The level limit also keeps the weight in fillPool at 1 or more, and the discount in
    // stepSpawner from turning into a surcharge.
    return allowed && !unit._boss && unit.align == ALIGN_EVIL && unit.lvl <= level.lvl;
}

} // namespace

// The field is still being built at this point, its effects and camera not yet made, so only the
// reference may be kept.
EnemyAi::EnemyAi(Shell& game, Field& field, const CampaignLevel& level)
    : lvl(level.lvl), game_(game), field_(field), level_(level) {
    const int difficulty = game.progress.currentDiff();
    const int wins = game.progress.login_obj_get_wins();
    units_max = 5 * difficulty + lvl + wins;
    // On level 5 with no wins, difficulty 1 gives 8500 and difficulty 2 gives 4500. There is no
    // lower bound here, unlike the two below: a start below 0 means no first wait.
    reload = 10000 - 300 * lvl - 4000 * (difficulty - 1) - 1000 * wins;
    reload_min = std::max(2000, 8000 - 150 * lvl - 2000 * (difficulty - 1));
    reload_add = std::max(1000, 5000 - 150 * lvl - 600 * (difficulty - 1));
    fillPool();
}

void EnemyAi::fillPool() {
    logLine("__ai.goblins: {:d}", level_.goblins);
    logLine("__ai.undeads: {:d}", level_.undeads);
    for (const UnitData& unit : unitList()) {
        if (!mayEnterPool(unit, level_)) continue;
        // On level 5 a type of level 1 is entered five times and one of level 5 once, so weak
        // types are drawn more often.
        const auto weight = static_cast<std::size_t>(lvl - unit.lvl) + 1;
        unit_list.insert(unit_list.end(), weight, &unit);
        logLine("__unit_allowed: {} {}", unit.id, weight);
    }
    logLine("___ai.unit_list: {}", unit_list.size());
    if (!unit_list.empty()) return;
    logLine("error:0");
    game_.show_msg("ERROR!");
}

void EnemyAi::step(Millis dt) {
    if (unit_list.empty()) return;
    if (towerdefense)
        stepWaves(dt);
    else
        stepSpawner(dt);
}

void EnemyAi::stepSpawner(Millis dt) {
    // One branch runs in a frame: the debt is worked off first, then the reload, and only then is
    // the unit count looked at.
    if (reload_power > 0) {
        reload_power -= dt;
    } else if (reload >= 0) {
        reload -= kReloadPace * dt;
    } else if (getUnitsCount(field_, _enemy_gid) >= units_max) {
        // A full field saves up credit: 20 such frames give 2000, which is taken off the debt of
        // the next unit.
        reload_power -= kCreditPerFrame;
    } else {
        reload += reload_min + std::floor(reload_add * game_.random.uniform());
        const UnitData& unit = *game_.random.pick(unit_list);
        // A type 10 levels below the enemy's leaves only 75 percent of its cost as debt.
        reload_power += unit.cost * (1 - (lvl - unit.lvl) / 40.0);
        if (spawn(unit.type) && field_.stats_obj.shabbat && game_.random.uniform() > kWitchOdds) flyInWitch();
    }
}

void EnemyAi::stepWaves(Millis dt) {
    if (!towerdefense_obj) {
        reload += kFirstWaveDelay;
        towerdefense_obj = Waves{.uid = nextWaveType()};
    } else if (reload >= 0) {
        reload -= dt;
    } else {
        reload += reload_max;
        spawn(towerdefense_obj->uid);
        // Tested after the send, so a count of 6 sends seven units.
        if (--towerdefense_obj->units < 0) endWave(*towerdefense_obj);
    }
}

void EnemyAi::endWave(Waves& waves) {
    // Pause and size use the number of the wave just ended. After wave 0 the pause is 20000 and
    // the count 5, which makes six units.
    reload += kWavePause - kWavePauseCut * waves.i;
    waves.units = 5 + waves.i / 2;
    waves.uid = nextWaveType();
    waves.i = std::min(waves.i + 1, waves.l);
    if (waves.i < waves.l) return;
    for (objBuilding* building : field_.objs) {
        if (building->_gid == _player_gid) continue;
        field_.effects.addDoubleLightning(building->position() + kSky, building->position());
        // Only marked here; the dead sweep takes them off the list, pays for them and counts them.
        building->_dead = true;
    }
}

// While the pool is large each wave takes the weakest type out of it.
UnitType EnemyAi::nextWaveType() {
    // The limit is on entries, weights included, not on types. The erase below takes out each
    // entry of the weakest type.
    if (unit_list.size() <= kLargePool) return game_.random.pick(unit_list)->type;
    const UnitData* weakest = *std::ranges::min_element(unit_list, {}, &UnitData::lvl);
    std::erase(unit_list, weakest);
    if (unit_list.empty()) unit_list.push_back(weakest); // a pool of one type must last all the waves
    return weakest->type;
}

// False when the enemy has no active building for the unit to come out of.
bool EnemyAi::spawn(UnitType type) {
    const auto lairs = getBuildingsList(field_, _enemy_gid);
    if (lairs.empty()) return false;
    const objBuilding* lair = game_.random.pick(lairs);
    const bool secondRoute = level_.enemypath2 && game_.random.uniform() < 0.5;
    send(type, secondRoute ? level_.enemypath2 : level_.enemypath, lair);
    return true;
}

objUnit* EnemyAi::send(UnitType type, const std::optional<EnemyPath>& route, const objBuilding* from) {
    objUnit* unit = route ? field_.addUnit(_enemy_gid, type, *route) : nullptr;
    if (unit && from) {
        // addUnit has set the unit at the start of the route, so its direction must be found again
        // from the door.
        unit->setPosition(from->position() + kDoorstep);
        unit->setDirByPath();
    }
    return unit;
}

void EnemyAi::flyInWitch() {
    const Point landing = field_.randomPoint({field_.map_w / 2, 150}, {400, 300});
    objUnit& witch = field_.addUnitEx(_enemy_gid, UnitType::witch, landing);
    witch.landing = landing;
    witch.setPosition(landing + kWitchApproach);
    // Comes last, to replace the job that addUnitEx chose at the landing place.
    witch.setAct(Act::fly);
}

} // namespace dunmarrow
