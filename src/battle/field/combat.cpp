/*
 * Turns a unit's attack into lost hit points. unitShoot tries a spell first and otherwise attacks:
 * a shot leaves as a bullet, a blow goes through strikeUnit to damageUnit. There the defences are
 * rolled, and the reactions, poison, drain and splash are set off before _damageUnit takes the hit
 * points, drinks potions or kills. Side damage such as thorns and splash goes straight to
 * _damageUnit, which skips defences and reactions, so two units with thorns do not strike each
 * other back without end.
 */
#include "battle/field/combat.hpp"

#include "battle/field/bullet.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/spells.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kConeReach = 1.1; // times the unit's own
constexpr double kHolyDamage = 2;
constexpr Millis kEffectFlight = 200;
constexpr Millis kRushTime = 2000;
constexpr double kPotionHealing = 50;
constexpr Point kPotionPlace{0, -90};
constexpr Point kThornsPlace{0, -20};
constexpr Millis kThornsTime = 400;
constexpr Color kResistColor{0.3, 0.1, 0.8};

constexpr double kXpPerHitSurvived = 1;
constexpr double kXpPerKill = 5;
constexpr double kBountyPerTier = 20;
constexpr int kButcherKills = 30;
constexpr int kRatsToCatch = 30;
constexpr int kGiantsToSlay = 3;

// Null for a building or a bullet.
objUnit* asCreature(BattleObject& object) {
    return object._utype == Utype::unit || object._utype == Utype::animal ? static_cast<objUnit*>(&object) : nullptr;
}

// A bullet is a BattleObject but no objWarrior, so it must be kept from the cast. Null stays null.
objWarrior* asWarrior(BattleObject* object) {
    return object && object->_utype != Utype::bullet ? static_cast<objWarrior*>(object) : nullptr;
}

// Defence 100 halves the damage, and 50 lets 20 of 30 through. A negative defence raises it: -50
// doubles it. The floor of 1 keeps the divisor above zero however low the defence falls.
double reducedBy(double defence, double amount) {
    return amount * 100 / std::max(100 + defence, 1.0);
}

// The holy case is tested first, so even a unit that shoots deals it at once, with no bullet. As
// true damage it passes the defences, and it takes no part in the crit and bonuses of strikeUnit.
void unitShootOne(Field& field, objUnit& attacker, objWarrior& target) {
    const objUnit* creature = asCreature(target);
    if (attacker.unit_data._holy && creature && creature->unit_data._undead) {
        damageUnit(field, target, kHolyDamage * attacker._dmg, DAMAGE_TYPE_TRUE, &attacker);
        field.effects.addGfx(target.position(), "magic_wither_target_back");
    } else if (attacker._bspeed > 0) {
        shoot(field, attacker, target);
    } else {
        strikeUnit(field, target, attacker);
    }
}

void showAttackEffects(Field& field, const objUnit& unit, const objWarrior& target) {
    if (!unit._dmg_cast_self.empty()) field.effects.addGfx(unit.position(), unit._dmg_cast_self);
    if (unit.unit_data.dmg_cast_self_ex.empty()) return;
    Sprite& missile = field.effects.addGfx({unit.x, unit.y - unit._h}, unit.unit_data.dmg_cast_self_ex);
    missile.alpha = 0;
    missile.tween({.time = kEffectFlight, .easing = Easing::inQuad, .x = target.x, .y = target.y, .alpha = 1});
}

void attack(Field& field, objUnit& unit) {
    if (!unit._tar) {
        if (unit._bspeed > 0) logLine("someone already out of game: the target of {}", unit.unit_data.id);
        return;
    }
    objWarrior& target = *unit._tar;
    // A caster aims at the friend that it means to help; when that spell comes to nothing, no blow takes its place.
    if (target._gid == unit._gid) return;

    showAttackEffects(field, unit, target);
    unitShootOne(field, unit, target);
    if (unit._aoe > 0) {
        const double direction = bearing(unit.position(), target.position());
        // The main target has been dealt with above, so the cone must leave it out or it would be
        // hit twice.
        for (objUnit* other :
             getUnitsInCone(field, unit.position(), unit._gid, unit._r * kConeReach, direction, unit._aoe))
            if (other != &target) unitShootOne(field, unit, *other);
    } else if (!unit._dmg_cast_tar.empty()) {
        field.effects.addGfx(target.position(), unit._dmg_cast_tar);
    }
}

// What gets through the target's defences, or nothing when it resists or dodges. Armour stops only missiles.
std::optional<double> defend(Field& field, const objWarrior& target, double amount, DamageType type, bool missile) {
    const bool magic = type == DAMAGE_TYPE_MAGIC;
    if (!magic && !(type == DAMAGE_TYPE_PHYSIC && missile)) return amount;
    // The divisors differ: a resist of 50 gives one chance in four to stop magic outright, a dodge
    // of 50 one in two to avoid a missile. When the roll fails, the same resist still cuts the
    // magic to two thirds, while a missile is cut by armour instead. A physical blow at close
    // range has already returned in full above.
    if (field.game.random.uniform() >= (magic ? target._resist / 200 : target._dodge / 100))
        return reducedBy(magic ? target._resist : target._armor, amount);
    field.effects.addMiniTxt(target.position() + kOverhead, field.game.get_txt(magic ? "resist" : "miss"),
                             magic ? kResistColor : kHurtColor);
    return std::nullopt;
}

void sendThornsBack(Field& field, objUnit& target, objUnit& attacker, double amount) {
    Sprite& flash = addAnimation(field.game, target, kThornsPlace, "shield_red");
    flash.setScale(0.1);
    flash.tween({.time = kThornsTime, .easing = Easing::outQuad, .xScale = 1, .yScale = 1});
    flash.fadeOutAndRemove(kThornsTime, Easing::outQuad);
    // The share is a percentage of what got through the defences: thorns of 50 send back 10 of 20.
    // The attacker may die of it, so callers must not count on it being alive afterwards.
    _damageUnit(field, attacker, amount * target._thorns / 100);
}

// A hero that still waits for its first order hits back as one at its post does.
void react(Field& field, objUnit& target, objUnit& attacker, double amount) {
    // Thorns answer whatever the unit is doing; the order to fight back below is given only to one
    // that is idle, walking or paused, so a unit already busy keeps to its task.
    if (target._thorns > 0) sendThornsBack(field, target, attacker, amount);
    if (target._act != Act::go && target._act != Act::pause && target._act != Act::none) return;
    if (!target._passive) target.attackTar(attacker);
    if (target.unit_data._rush) target.addCon({._act = SpellKind::rush, ._ttl = kRushTime});
}

void poisonAndDrain(Field& field, objWarrior& target, objWarrior& attacker, double amount) {
    if (attacker._poison_power > 0 && target._utype != Utype::bld)
        target.addCon({._act = SpellKind::poison, ._ttl = attacker._poison_power * 1000});
    // Taken from the damage after defences, before potions or death: with 25, a hit of 40 drains
    // 10.
    const double drained = attacker._vamp * amount / 100;
    if (attacker._vamp > 0 && attacker.heal(drained))
        field.effects.addMiniTxt(attacker.position(), "+" + numberText(std::ceil(drained)), kHealColor);
}

// It spreads from the attacker, not from the target.
void splash(Field& field, const objWarrior& target, const BattleObject& attacker, double amount) {
    const Units caught =
        getNearestUnitsInRange(field, {attacker.position(), attacker._gid, false, squared(attacker._dr)});
    logLine("__dr: {} {}", attacker._dr, caught.size());
    for (objUnit* unit : caught)
        if (unit != &target) _damageUnit(field, *unit, amount);
}

void rewardKiller(Field& field, objWarrior& killer) {
    killer.addXp(kXpPerKill);
    ++killer._kills;
    // The killer's type is noted for either side; what follows the check of the side counts for
    // the player alone.
    if (const objUnit* unit = asCreature(killer)) field.stats_obj.killer_list.insert(unit->_type);
    if (killer._gid != _player_gid) return;
    field.level_obj.killsstrike = std::max(field.level_obj.killsstrike, killer._kills);
    if (killer._kills >= kButcherKills) field.grant(Achievement::Butcher);
}

bool isTowerDefenceLair(const BattleObject& attacker) {
    return attacker._utype == Utype::bld && static_cast<const objBuilding&>(attacker).towerdefense;
}

bool drinkPotions(objWarrior& target) {
    const int before = target._potions;
    // Only a value below 0 calls for a potion, so a target at exactly 0 lives on. At -70 with
    // three potions, two are drunk, which gives -20 and then 30, and one is left.
    for (; target._hp < 0 && target._potions > 0; --target._potions)
        target._hp += kPotionHealing;
    return target._potions < before;
}

// It runs once for each death, whatever the cause, since _damageUnit turns away a target that is
// already dead. The bounty therefore needs no attacker, and poison or thorns earn it too.
void kill(Field& field, objWarrior& target) {
    objUnit* creature = asCreature(target);
    if (creature) creature->die();
    target._dead = true;
    target.setHP(0);
    target.hideHP();
    ++target._deads;
    if (target._gid == _player_gid) return;

    field.effects.addGfx(target.position() + kOverhead, "money");
    field.playSound("gold");
    // A target of tier 3 pays 60.
    field.player_obj.money_add(target._ulvl * kBountyPerTier);
    if (target._poison > 0) field.grant(Achievement::DeadlyPoison);
    if (creature && creature->_raged) field.countTowards(Achievement::GiantSlayer, "raged_killed", kGiantsToSlay);
}

} // namespace

void unitShoot(Field& field, objUnit& unit) {
    if (!unitTryCast(field, unit, true)) attack(field, unit);
    // Set whether a spell or an attack came of it, and even when there was no target.
    unit._shooted = true;
}

bool strikeUnit(Field& field, objWarrior& target, BattleObject& attacker) {
    double damage = std::max(attacker._dmg, 0.0);
    // The multiplier is a percentage of the whole: 150 makes 30 of 20. The flag is read before the
    // new roll below, so that roll counts for a later hit and not for this one.
    if (attacker._dmg_crit_ani) {
        damage = damage * attacker._dmg_crit_v / 100;
        field.effects.addMiniTxt(target.position() + kOverhead, numberText(std::floor(damage)) + "!", kHurtColor);
        field.playSound("crit");
    }
    attacker.rollCrit(field.game.random);

    // The extra shares come on top of the main hit and are taken before the two bonuses, so those
    // do not raise them. With damage 40, resist 100 and a magic share of 25, this adds 5.
    if (attacker._magic_dmg > 0)
        _damageUnit(field, target, reducedBy(target._resist, damage) * attacker._magic_dmg / 100);
    if (attacker._true_dmg > 0) _damageUnit(field, target, damage * attacker._true_dmg / 100);
    // The two bonuses are counted differently: a finisher of 50 adds half, while a destroyer needs
    // 150 for the same, and has no effect up to 100.
    if (attacker._finisher > 0) damage = damage * (100 + attacker._finisher) / 100;
    if (target._utype == Utype::bld && attacker._destroyer > 100) damage = damage * attacker._destroyer / 100;
    return damageUnit(field, target, damage, attacker._dmg_type, &attacker);
}

bool damageUnit(Field& field, objWarrior& target, double amount, DamageType type, BattleObject* attacker) {
    if (target._dead) return false;
    // Settled before the attacker may be swapped for the shooter, because armour and dodge depend
    // on what struck and not on who sent it.
    const bool missile = attacker && attacker->_utype == Utype::bullet;
    const std::optional<double> damage = defend(field, target, std::max(amount, 0.0), type, missile);
    if (!damage) return false;

    if (attacker && target._utype == Utype::unit) {
        if (missile) attacker = &static_cast<bullet_obj*>(attacker)->culprit();
        // The culprit may still be the bullet when its shooter is gone, and a bullet or building
        // cannot be cast to a unit or fought back against.
        if (attacker->_utype == Utype::unit)
            react(field, static_cast<objUnit&>(target), static_cast<objUnit&>(*attacker), *damage);
    }
    objWarrior* warrior = asWarrior(attacker);
    if (warrior) poisonAndDrain(field, target, *warrior, *damage);
    if (attacker && attacker->_dr > 0) splash(field, target, *attacker, *damage);
    // The main loss comes after the poison, drain and splash, so those happen even when this hit
    // kills.
    _damageUnit(field, target, *damage);

    if (!target._dead) {
        if (attacker && !isTowerDefenceLair(*attacker)) cryForHelp(field, target, *attacker);
        return true;
    }
    // The attacker may have died of the thorns during this very hit, and then it earns nothing.
    if (warrior && !warrior->_dead) rewardKiller(field, *warrior);
    if (const objUnit* victim = asCreature(target); victim && victim->_type == UnitType::giant_rat)
        field.countTowards(Achievement::RatCatcher, "rats_kills", kRatsToCatch);
    return true;
}

void _damageUnit(Field& field, objWarrior& target, double amount) {
    if (target._dead) return;
    target._hp -= std::max(amount, 0.0);
    // A hit that deals 0 also turns the unit back from this state.
    if (objUnit* unit = asCreature(target); unit && unit->_act == Act::mutationout) unit->setAct(Act::mutationin);
    const bool drank = drinkPotions(target);
    // Potions come first, so that death is decided on what is left after them.
    if (target._hp < 0) return kill(field, target);

    target.addXp(kXpPerHitSurvived);
    target.refreshHP();
    if (!drank) return;
    field.effects.addGfxImage("image/items/potions_1.png", target.position() + kPotionPlace);
    field.playSound("unit_potion_drink");
}

} // namespace dunmarrow
