/*
 * Runs one frame of a standing building. Its tax box fills first, then a tower looks for the first
 * living foe in reach and fires, by a bullet or, with no bullet speed, by direct damage. _reload
 * carries the wait between shots from frame to frame, and a frame with a shot skips turnHP.
 */
#include "battle/field/building_behaviour.hpp"

#include "battle/field/bullet.hpp"
#include "battle/field/combat.hpp"
#include "battle/field/field.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kTaxPeriod = 300;

void fillTaxBox(const Field& field, objBuilding& building, Millis dt) {
    const BuildingEntry& entry = building.entry;
    if (!building.yieldsTax() || building._taxing || building._money >= entry.taxmax) return;
    // taxreg is the gain per 300 ms: at 3, a frame of 16 ms adds 0.16.
    building._money += entry.taxreg * dt / kTaxPeriod;
    if (field.tutorialRunning) building._money += entry.taxreg * dt;
    if (building._money < entry.taxmax) return;
    building._money = entry.taxmax;
    building.showmoney();
}

void fire(Field& field, objBuilding& tower, objUnit& target) {
    if (Sprite* body = tower.getBody()) {
        body->setFrame(1);
        body->play();
    }
    tower._reload = tower.entry.tower->reload;
    if (tower._bspeed > 0)
        shoot(field, tower, target);
    else
        damageUnit(field, target, tower._dmg, tower._dmg_type, &tower);
    if (!tower._dmg_cast_self.empty()) field.effects.addGfx(tower.position(), tower._dmg_cast_self);
    if (!tower._dmg_cast_tar.empty()) field.effects.addGfx(target.position(), tower._dmg_cast_tar);
}

bool tryShot(Field& field, objBuilding& tower, Millis dt) {
    // Counting stops below zero, so a tower without a target is ready at once but saves up no
    // extra shots.
    if (tower._reload >= 0) tower._reload -= dt;
    if (tower._reload >= 0) return false;
    for (objUnit* foe : field.units.foesOf(tower._gid)) {
        if (!tower.reaches(*foe) || foe->_dead) continue;
        fire(field, tower, *foe);
        return true;
    }
    return false;
}

} // namespace

void bldAct(Field& field, objBuilding& building, Millis dt) {
    fillTaxBox(field, building, dt);
    if (building.entry.tower && tryShot(field, building, dt)) return;
    building.turnHP(dt);
}

} // namespace dunmarrow
