/*
 * Drives a unit through one turn of the battle. unitAct lets stepActs carry on the present act,
 * whether walking, attacking, reloading, repairing or waiting, and then sees to auras, bars,
 * conditions and promotion. When an act has run its course, unitSent chooses what comes next: a
 * spell, the present target, a building site or the nearest enemy. A step that returns Turn::over
 * ends the turn there, because it may have changed the act, path or target that later steps would
 * go by.
 */
#include "battle/field/unit_behaviour.hpp"

#include "battle/field/animals.hpp"
#include "battle/field/combat.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/repairs.hpp"
#include "battle/field/spells.hpp"
#include "battle/field/taxes.hpp"

namespace dunmarrow {

namespace {

constexpr double kAtPostDistance = 20;
constexpr double kHelpRadius = 250;
constexpr Millis kFlightLag = 400;
constexpr double kLandedSquared = 10;
constexpr Millis kRegenPeriod = 200;
constexpr double kFollowThrough = 1.9; // of the squared reach: a blow still lands on a target that has backed away
constexpr double kXpPerShot = 3;
constexpr double kXpPerBlow = 4;

// The enemy's distance is measured from the post and not from the guard, so that a guard cannot be
// lured away step by step. With nobody inside the circle he walks back, and once within 20 of the
// post he faces the other side and waits. The unit must have a post.
void keepPost(objUnit& guard, objWarrior& enemy) {
    const HomePost& post = *guard._base_p;
    if (get_dd(enemy.position(), post.at) < squared(post.r)) {
        guard.attackTar(enemy);
    } else if (get_dd(guard.position(), post.at) > squared(kAtPostDistance)) {
        guard.unitGo(post.at);
    } else {
        guard.setDir({guard._gid == _player_gid ? 1.0 : -1.0, 0});
        guard.setAct(Act::pause);
    }
}

// Nothing is left for the unit to fight.
bool faceEmptyField(Field& field, const objUnit& unit) {
    if (unit._gid != _player_gid) {
        // Raiders who have taken the castle, or everything the player had, win whether or not a lair of theirs
        // still stands: else the last of them would stand over the ruins for ever. An enemy summons nobody: the
        // newcomer would find the field as empty, and summon the next without end.
        if (getBuildingsCount(field, _player_gid) == 0 || !field.castleStands()) field.gameEndHandler(false);
        return false;
    }
    // The player's side never ends the battle here: with no enemy left the win check ends it, castle or no
    // castle, once the last body is swept.
    if (getBuildingsCount(field, _enemy_gid) > 0 || !field.ai.waiting) return false;
    // A lair of the enemy still stands and somebody is waiting, so the next one is brought in.
    field.teleportEnemy(*field.ai.waiting);
    return true;
}

// A living unit that is no farther away than the attacker keeps the helper's attention; a building
// does not.
bool prefersOwnTarget(const objUnit& unit, const BattleObject& attacker) {
    const objWarrior* target = unit._tar.get();
    return target && target->_utype != Utype::bld && !target->_dead && get_dd(unit, *target) <= get_dd(unit, attacker);
}

void fly(objUnit& unit, Millis dt) {
    // Covers a share of what is left, so the flight slows down towards its end: a turn of 40
    // milliseconds covers a tenth. The limit of 1 keeps a long turn from overshooting.
    unit.setPosition(unit.position() + (unit.landing - unit.position()) * std::min(dt / kFlightLag, 1.0));
    if (get_dd(unit.position(), unit.landing) < kLandedSquared) unit.setAct(Act::idle);
}

// Ends the turn whether or not something was found, since the choice may have replaced act and
// path.
Turn decide(Field& field, objUnit& unit) {
    unitSent(field, unit);
    return Turn::over;
}

Turn engage(objUnit& unit, objWarrior& target) {
    unit.attemptAttack(target);
    return Turn::over;
}

// What a walking unit meets on its way.
Turn lookAround(Field& field, objUnit& unit) {
    if (unit._repair > 0) lookForRepairs(field, unit);
    if (unit.unit_data._giant && tryEatAnimal(field, unit)) return Turn::over;

    for (objBuilding* building : field.objs) {
        if (building->_gid != unit._gid) {
            // Hostile buildings are looked at before hostile units, so one in reach is attacked
            // first.
            if (!building->_dead && unit.reaches(*building)) return engage(unit, *building);
        } else if (unit.unit_data._taxman && isInTouch(unit, *building)) {
            if (collectorVisits(field, unit, *building) == Turn::over) return Turn::over;
            // He went into this building and must not visit the others.
            if (unit._act == Act::taxing) break;
        }
    }
    // A passive unit still attacks buildings in its way, but passes enemy units by.
    if (unit._passive) return Turn::goesOn;
    for (objUnit* foe : field.units.foesOf(unit._gid))
        if (unit.reaches(*foe) && !foe->_dead) return engage(unit, *foe);
    return Turn::goesOn;
}

Turn finishAttack(Field& field, objUnit& unit) {
    objWarrior* target = unit._tar.get();
    // The reach is the target's radius plus the unit's own. The factor applies to its square, so a
    // reach of 50 stretches to about 69.
    if (!target || target->_dead || get_dd(unit, *target) >= kFollowThrough * squared(target->_col_r + unit._r)) {
        unit.setAct(Act::go);
        unit.setDirByPath();
        return Turn::over;
    }
    // The blow lands here if it did not land during the animation, as when its frame was skipped
    // between two turns.
    if (!unit._shooted) {
        unitShoot(field, unit);
        field.playSound("hit");
    }
    // Experience is for the player's units only, and for each finished attack, whatever harm it
    // did.
    if (unit._gid == _player_gid) unit.addXp(unit._bspeed > 0 ? kXpPerShot : kXpPerBlow);
    unit._shooted = false;
    if (unit._dead) return Turn::over; // the target's thorns
    // A target on the unit's own side gets one blow and is then let go.
    if (target->_gid == unit._gid) unit._tar = nullptr;
    return target->_dead || !unit._tar ? decide(field, unit) : Turn::goesOn;
}

Turn stepAttack(Field& field, objUnit& unit) {
    // The shot leaves at a set frame of the animation. The flag keeps it from leaving again while
    // that frame is still shown.
    if (!unit._shooted && unit.getBody().frame() == unit._dframe) {
        unitShoot(field, unit);
        field.playSound(unit._dmg_type == DAMAGE_TYPE_PHYSIC ? "bow" : "staff");
    }
    if (unit._dead) return Turn::over;
    if (unit.spritePlaying()) return Turn::goesOn;
    // The reload stands still during an attack, so a full one tells a real attack from a giant's meal.
    if (unit._reload == attack_reload_delay && finishAttack(field, unit) == Turn::over) return Turn::over;
    // Reached after a finished attack on a target that still stands, and after a meal.
    unit.setAct(Act::reload);
    return Turn::goesOn;
}

// A held unit does nothing. Otherwise a guard returns to his watch, a unit with a path walks on,
// and the rest choose anew.
Turn stepIdle(Field& field, objUnit& unit) {
    if (unit._holded) return Turn::over;
    if (unit.spritePlaying()) return Turn::goesOn;
    if (unit._base_p)
        unit.setAct(Act::pause);
    else if (!unit._path.empty())
        unit.setAct(Act::go);
    else
        unitSent(field, unit);
    return Turn::over;
}

void stepPause(Field& field, objUnit& unit) {
    // The field is searched only when the animation has run out, once for each time it is played
    // and not at every turn.
    if (unit.spritePlaying() || unitSent(field, unit)) return;
    if (unit._stealth_bol) {
        unit.setAct(Act::mutationout);
        unit.hideHP();
    } else {
        unit.getBody().play();
    }
}

// The acts that end with their animations.
Turn stepAnimatedAct(Field& field, objUnit& unit) {
    if (unit._act == Act::attack) return stepAttack(field, unit);
    if (unit._act == Act::idle) return stepIdle(field, unit);
    if (unit._act == Act::pause)
        stepPause(field, unit);
    else if (unit._act == Act::mutationin && !unit.spritePlaying())
        unitSent(field, unit);
    return Turn::goesOn;
}

Turn reachWaypoint(Field& field, objUnit& unit) {
    // The unit is not moved onto the waypoint itself; what is left of its step is dropped.
    unit._path.erase(unit._path.begin());
    if (!unit._path.empty())
        unit.setDirByPath();
    else if (unit.unit_data._taxman)
        collectorArrives(field, unit);
    else
        return decide(field, unit);
    return Turn::goesOn;
}

Turn walk(Field& field, objUnit& unit, Millis dt) {
    // What the path led to may have been removed from the field since the last turn.
    if (unit._path.empty() || unit._path.front().vanished()) return decide(field, unit);
    const BattleObject* quarry = unit._path.front().object();
    // A dead unit is no longer worth walking to. A ruined building still is, and a repairer keeps
    // his path in any case.
    if (quarry && quarry->_dead && quarry->_utype != Utype::bld && unit._repair <= 0) {
        unit._path.clear();
        return decide(field, unit);
    }

    // `_nd` shifts the place the unit aims for away from the waypoint itself.
    const Point way = unit._path.front().position() + unit._nd - unit.position();
    const double left = distance(way, {});
    // A speed pushed below zero by conditions counts as standing still, not as walking backwards.
    const double step = std::max(unit._s, 0.0) * dt;
    // This also catches a distance of 0, which the division below could not take.
    if (left <= step) return reachWaypoint(field, unit);

    const Point heading = way / left;
    const bool quarryIsHeld = quarry && quarry->_utype == Utype::unit && static_cast<const objUnit*>(quarry)->_holded;
    // A small change of course keeps the present facing; a held quarry is always faced.
    if (quarryIsHeld || !roughlyFaces(unit._dir, heading)) unit.setDir(way);
    unit.setPosition(unit.position() + heading * step);
    return Turn::goesOn;
}

// Each step looks at the act as it is by then, so a later one takes up what an earlier one began.
Turn stepActs(Field& field, objUnit& unit, Millis dt) {
    if (unit._act == Act::go) {
        // If this turned the act into taxing, the first handful is taken in the next turn, as the
        // branch below is passed over now.
        if (lookAround(field, unit) == Turn::over) return Turn::over;
    } else if (unit._act == Act::taxing && stepTaxing(field, unit, dt) == Turn::over) {
        return Turn::over;
    }
    // The count is taken down in unitAct before this, and the unit may choose again once less than
    // 1 is left.
    if (unit._act == Act::reload && unit._reload < 1) return decide(field, unit);
    if (unit._act == Act::repairs && stepRepairs(field, unit) == Turn::over) return Turn::over;
    if (stepAnimatedAct(field, unit) == Turn::over) return Turn::over;
    return unit._act == Act::go ? walk(field, unit, dt) : Turn::goesOn;
}

void pulseAuras(Field& field, objUnit& hero, Millis dt) {
    hero._auras_reload -= dt;
    if (hero._auras_reload > 0) return;
    // The boosts last exactly as long as the wait between two pulses, so they are renewed as they
    // run out and end soon after an ally leaves the range.
    hero._auras_reload = AURA_TIMER;
    for (objUnit* ally : getNearestUnitsInRange(field, {hero.position(), hero._gid, true, squared(AURA_RANGE)})) {
        field.effects.addGfx(ally->position(), "magic_blessing_hero_front").blend = Blend::add;
        for (const Aura& aura : hero._auras)
            ally->addCon({._act = SpellKind::boost, ._ttl = AURA_TIMER, ._attr = aura.id, ._val = aura.val});
    }
}

void promote(Field& field, objUnit& unit) {
    field.effects.addGfx(unit.position(), "levelup");
    unit.levelup();
    // Noted only on the step that reaches this level, and not for heroes.
    if (unit._lvl == UNITS_SUPER_LVL && !unit._hero) field.stats_obj.super_list.insert(unit._type);
    field.level_obj.unitmax = std::max(field.level_obj.unitmax, unit._lvl);
}

} // namespace

void unitAct(Field& field, objUnit& unit, Millis dt) {
    // A flying unit does nothing else: no reload, healing, conditions or promotion until it lands.
    if (unit._act == Act::fly) return fly(unit, dt);
    if (unit._act != Act::attack && unit._reload > 0) unit._reload -= dt;
    // `_regen` is the gain in 200 milliseconds: 2 over a turn of 40 gives 0.4.
    unit.heal(unit._regen * dt / kRegenPeriod); // even by 0, which keeps a hurt unit's bar shown
    // After a turn that ended early the auras, bars, conditions and promotion wait for the next
    // one.
    if (stepActs(field, unit, dt) == Turn::over) return;

    if (!unit._auras.empty()) pulseAuras(field, unit, dt);
    unit.turnHP(dt);
    unit.turnMP(dt);
    unit.turnCon(dt);
    // At most one level is gained in a turn; experience for a second is seen to in the next.
    if (unit._gid == _player_gid && unit._xp >= unit._xp_max) promote(field, unit);
}

// True when the unit was given something to do. The order of the checks is the order of
// preference.
bool unitSent(Field& field, objUnit& unit) {
    if (unit._dead) return false; // it may have died under the player's finger
    if (unit.unit_data._taxman) {
        sendCollector(field, unit);
        return true;
    }
    // Passing false only starts the attack; the spell itself comes at the hit.
    if (unitTryCast(field, unit, false)) return true;
    // A target still within reach is kept, even when another enemy is nearer.
    if (objWarrior* target = unit._tar.get();
        target && !target->_dead && target->_gid != unit._gid && unit.reaches(*target)) {
        unit.attemptAttack(*target);
        return true;
    }
    // A repairer goes to a building site before he goes to an enemy who is not already his target
    // in reach.
    if (objBuilding* site = unit._repair > 0 ? getNearestBuildingSite(field, unit.position(), unit._gid) : nullptr) {
        unit.attackTar(*site);
        return true;
    }
    objWarrior* enemy = getNearestEnemyTar(field, unit.position(), unit._gid);
    if (!enemy) return faceEmptyField(field, unit);
    if (unit._base_p) {
        keepPost(unit, *enemy);
        // keepPost has already set what the guard does; false tells the caller that he was not
        // sent away.
        return false;
    }
    unit.attackTar(*enemy);
    return true;
}

void sendOff(Field& field, objUnit& unit) {
    unitSent(field, unit);
    // Nothing steps a unit whose act is none, so one that found no goal is set to idle, from where
    // it chooses again.
    if (unit._act == Act::none) unit.setAct(Act::idle);
}

// Calls allies within 250 of the victim against the attacker. Only those walking or on watch
// answer, so that an attack, a repair or a reload is not broken off.
void cryForHelp(Field& field, const objWarrior& victim, BattleObject& attacker) {
    for (objUnit* unit : field.units.alliesOf(victim._gid)) {
        if (get_dd(*unit, victim) >= squared(kHelpRadius) || unit == &victim) continue;
        if (unit->_dead || unit->_passive || (unit->_act != Act::go && unit->_act != Act::pause)) continue;
        if (!prefersOwnTarget(*unit, attacker)) unit->attackTar(attacker);
    }
}

} // namespace dunmarrow
