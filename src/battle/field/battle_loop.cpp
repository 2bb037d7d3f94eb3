// The frame of a battle, and its end.

#include "battle/field/animals.hpp"
#include "battle/field/building_behaviour.hpp"
#include "battle/field/bullet.hpp"
#include "battle/field/dead_sweep.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/storm.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {
constexpr double kPoisonPerMs = 0.02;
constexpr Millis kDepthSortPeriod = 50;
constexpr int kElfTries = 4;
} // namespace

void Field::turn(Millis dt) {
    // Once the battle has ended only the effects move on, so that they can run out for isAtRest.
    if (ended_) return effects.step();
    level_obj.time += dt;
    if (editor_mode > 0) return;

    level_obj.silver_city += player_obj.turn(dt);
    turnUnits(dt);
    turnBuildings(dt);
    turnAnimals(*this, dt);
    for (bullet_obj* bullet : bullets)
        bullet->turn(*this, dt);
    barsTurn.emit(dt);
    // Comes after the loops over units, buildings, animals and bullets, which skip the dead but
    // still walk over them in their lists.
    sweepDead(*this);
    if (storm_mc) storm_mc->turn(*this, dt);
    tutorialTurn.emit();
    if (!enemyHeld) ai.step(dt);
    effects.step();
    controllerTurn.emit(dt);
    turnDepthSort(dt);
    checkWin();
}

// A unit that joins during the step acts from the next frame on.
void Field::turnUnits(Millis dt) {
    for (std::size_t i = 0, count = units.size(); i < count; ++i) {
        objUnit& unit = *units[i];
        if (unit._dead) continue;
        // Poison takes 0.32 in a frame of 16 ms, and stops draining at 1 hit point or less.
        if (unit._poison > 0 && unit._hp > 1) {
            unit._hp -= kPoisonPerMs * dt;
            unit.refreshHP();
        }
        unitAct(*this, unit, dt);
    }
}

void Field::turnBuildings(Millis dt) {
    for (objBuilding* building : objs)
        if (!building->_dead) bldAct(*this, *building, dt);
}

void Field::turnDepthSort(Millis dt) {
    // At 16 ms a frame the wait runs 50, 34, 18, 2, -14, so one frame in five sorts.
    if (untilDepthSort_ >= 0) {
        untilDepthSort_ -= dt;
        return;
    }
    sortByDepth();
    untilDepthSort_ = kDepthSortPeriod;
}

void Field::sortByDepth() {
    objs_mc.sortChildren([](const Node& a, const Node& b) { return depthOf(a) < depthOf(b); });
}

void Field::checkWin() {
    if (getUnitsCount(*this, _enemy_gid) > 0 || getBuildingsCount(*this, _enemy_gid) > 0) return;
    // A cleared field wins only when no gold building is left to wait for. If that building is
    // dead or gone, this frame drops the wait and the next one can win; while it stands, elves
    // come.
    if (!goldBuilding && !goldAwaited) {
        gameEndHandler(true);
    } else if (!goldBuilding || goldBuilding->_dead) {
        goldBuilding = nullptr;
        goldAwaited = false;
    } else {
        sendElves();
    }
}

// While the silver is still awaited the field is never left empty.
void Field::sendElves() {
    for (int i = 0; i < kElfTries; ++i) {
        // Each try succeeds half of the time. When all four fail, 1 time in 16, the enemy side is
        // still empty and the next checkWin tries again.
        if (game.random.uniform() < 0.5) continue;
        const Point at = randomPoint({map_w - 500, map_h / 2 - 200}, {400, 400});
        teleportEnemy(UnitType::elf_evil, at, at);
    }
}

bool Field::gameEndHandler(bool win) {
    // Only the first call counts: the exchange sets the flag at once, so a later call stores no
    // second result.
    if (std::exchange(ended_, true)) {
        logLine("ALREADY_GAME_END");
        return false;
    }
    game.removeFile(kBattleSave); // first, so that no crash can leave a battle both won and resumable
    level_obj.silver_city = std::floor(level_obj.silver_city);
    if (win) level_obj.win = level_obj.diff;
    game.progress.login_obj_add_lvl(level.tag, level_obj);
    freeze();
    ended.emit();
    return true;
}

// Blows and deaths play to their ends; the rest stands still.
void Field::freeze() {
    for (objUnit* unit : units)
        if (unit->_act == Act::go || unit->_act == Act::idle) unit->getBody().pause();
    for (objUnit* animal : animals)
        animal->getBody().pause();
}

bool Field::isAtRest() const {
    // The cast is unchecked, so deads_mc may hold nothing but objUnit nodes.
    const auto moves = [](const auto& body) { return static_cast<const objUnit&>(*body).spritePlaying(); };
    return ended_ && effects.empty() && std::ranges::none_of(deads_mc.children(), moves);
}

StatsObj Field::finalStats() const {
    StatsObj stats = stats_obj;
    for (const Ref<objHero>& hero : my_heroes)
        if (hero) stats.my_heroes.push_back({hero->_type, hero->_xp, hero->_lvl, hero->_kills, hero->_deads});
    return stats;
}

void Field::pauseUnits() {
    for (objUnit* unit : units) {
        // Remembered for resumeUnits, so that a sprite that stood still before the pause does not
        // start after it.
        unit->spriteIsPlaying = unit->spritePlaying();
        if (unit->spriteIsPlaying) unit->getBody().pause();
    }
}

void Field::resumeUnits() {
    for (objUnit* unit : units)
        if (unit->spriteIsPlaying) unit->getBody().play();
    // If the battle ended during the pause, the flags are older than the freeze, so it is applied
    // again.
    if (ended_) freeze();
}

} // namespace dunmarrow
