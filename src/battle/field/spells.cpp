/*
 * Carries out spells, both for the player and for units that cast by themselves. castSpell builds
 * a Casting, which takes the spell's values at the given level and runs the step for its kind; the
 * step finds its targets, changes them, shows the effects and tells whether it took effect.
 * unitTryCast goes through a unit's spells in their order and either starts an attack or casts at
 * once. It takes mana only for a casting that took effect.
 */
#include "battle/field/spells.hpp"

#include "battle/field/animals.hpp"
#include "battle/field/combat.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/storm.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

#include <numbers>

namespace dunmarrow {

namespace {

constexpr double kWaveLead = 50;
// A unit 200 away from the caster ends 80 away.
constexpr double kPullShare = 0.6; // of the way to the caster
constexpr Millis kPullTime = 300;
constexpr Millis kMorphFadeOut = 200;
constexpr Millis kSheepFadeIn = 300;
constexpr Millis kSoulFadeOut = 100;
constexpr double kSkyY = -20;

// One casting of a spell, with a step for each kind that returns whether it took effect.
class Casting {
public:
    // The casting keeps references and a plain pointer to the field and the caster, so it must be
    // run while both exist. The values are a copy, which heal() changes.
    Casting(Field& field, const Spell& spell, Point target, Gid gid, int spellLvl, objUnit* caster)
        : field_(field), effects_(field.effects), kind_(spell.kind), values_(spell.entry->valuesAt(spellLvl)),
          target_(target), source_(caster ? caster->position() : target), gid_(gid), ownSide_(spell.entry->tar),
          caster_(caster) {}

    bool run() {
        switch (kind_) {
        case SpellKind::storm: Storm::cast(field_, target_, gid_, values_); return true;
        case SpellKind::push: return push();
        case SpellKind::quake: return quake();
        // With fewer than two units around the target a meteor does not take effect, and the
        // caster keeps the mana.
        case SpellKind::meteor: return blast(getNearestUnits(field_, around(target_)), target_, "meteor");
        case SpellKind::morph: return morph();
        case SpellKind::pull: return pull();
        case SpellKind::lightning: return lightning();
        case SpellKind::srevive: return raiseSkeletons();
        case SpellKind::revive:
        case SpellKind::nrevive: return revive();
        case SpellKind::heal:
        case SpellKind::sheal: return heal();
        // Kinds without a step of their own, `other` among them, become a condition on the units
        // found.
        default: return enchant();
        }
    }

private:
    // The range is squared because the queries compare squared distances.
    Search around(Point centre) const { return {centre, gid_, ownSide_, squared(values_.range), values_.targets}; }
    std::string gainText() const { return "+" + numberText(std::ceil(values_.power)); }

    // All targets are pushed the same way, along the line from the source to the first one found,
    // and not each straight away from the source.
    bool push() {
        const Units targets = getNearestUnits(field_, around(source_));
        if (targets.empty()) return false;
        const double direction = bearing(source_, targets.front()->position());
        // The angle is in radians and the rotation in degrees, with half a turn added: a direction
        // of 0 gives 180, a quarter turn gives 270.
        effects_.addGfx(source_ + polar(direction, kWaveLead), "wave").rotation =
            direction * 180 / std::numbers::pi + 180;
        for (objUnit* unit : targets) {
            // Half the power is damage and the whole of it is distance: a power of 80 hurts by 40
            // and moves by 80. The damage comes first, so that a unit it kills is not moved;
            // heroes and raged units are hurt but hold their ground.
            damageUnit(field_, *unit, values_.power / 2, DAMAGE_TYPE_MAGIC, caster_);
            if (!unit->_dead && !unit->_hero && !unit->_raged)
                unit->setPosition(unit->position() + polar(direction, values_.power));
        }
        return true;
    }

    // It counts as cast with a single target too, though it then does nothing.
    bool quake() {
        const Units targets = getNearestUnits(field_, around(source_));
        blast(targets, source_, "skull_red");
        return !targets.empty();
    }

    bool blast(const Units& targets, Point centre, std::string_view animation) {
        // The effect and the damage both need at least two targets; with fewer nothing is shown or
        // changed.
        if (targets.size() < 2) return false;
        effects_.addGfx(centre, animation);
        for (objUnit* unit : targets)
            damageUnit(field_, *unit, values_.power, DAMAGE_TYPE_MAGIC, caster_);
        return true;
    }

    // Turns units into sheep. The old body fades out while a new animal fades in at the same
    // place.
    bool morph() {
        const Units targets = getNearestUnits(field_, around(target_));
        for (objUnit* unit : targets) {
            // These are passed over, yet they still count as targets found for the result.
            if (unit->_hero || unit->_raged || unit->_stealth_bol) continue;
            effects_.addGfx(unit->position(), "build_crash_small");
            unit->die();
            unit->tween({.time = kMorphFadeOut, .alpha = 0});
            field_.addAnimal(UnitType::sheep, unit->position()).fadeIn(kSheepFadeIn);
            bleat(field_, unit->position(), kWhite);
        }
        return !targets.empty();
    }

    bool pull() {
        // The farthest units are taken, as they gain the most from being drawn in.
        const Units targets = getFarestUnits(field_, around(source_));
        for (objUnit* unit : targets) {
            effects_.addGfx(unit->position(), "magic_invisible_cast");
            // The goal is worked out once, from where both stand now; a caster who moves during
            // the tween does not change it.
            const Point to = unit->position() + (source_ - unit->position()) * kPullShare;
            unit->tween({.time = kPullTime, .easing = Easing::outQuad, .x = to.x, .y = to.y});
        }
        return !targets.empty();
    }

    bool lightning() {
        Units targets = getNearestUnits(field_, around(target_));
        // An animal is struck on top of the units, so the number struck can exceed the spell's
        // target count by one, and an animal alone is enough for the spell to take effect.
        if (objUnit* animal = getNearestAnimal(field_, target_, squared(values_.range))) targets.push_back(animal);
        for (objUnit* unit : targets) {
            // The bolts share one starting point straight above the target, wherever the units
            // stand.
            effects_.addDoubleLightning({target_.x, kSkyY}, unit->position());
            damageUnit(field_, *unit, values_.power, DAMAGE_TYPE_TRUE, caster_);
        }
        return !targets.empty();
    }

    bool raiseSkeletons() {
        const Units bodies = getNearestDeads(field_, around(target_), true);
        if (bodies.empty()) return false;
        for (objUnit* body : bodies) {
            // decay() only starts a fade, so the body's position can still be read for the
            // skeleton and the effects below.
            body->decay();
            // The skeleton fights for the caster's side, whichever side the dead unit was on.
            field_.addUnitEx(gid_, UnitType::skelet, body->position()).setDirByPath();
            effects_.addBackGfx(body->position(), "blood_pool_big");
            effects_.addGfx(body->position(), "blood_skelet_spray1");
        }
        showWitherCast(effects_, target_);
        // The new units were added on top of the layer; sorting puts them at their proper depth.
        field_.sortByDepth();
        return true;
    }

    bool revive() {
        const Units bodies = getNearestDeads(field_, around(target_), false);
        for (objUnit* body : bodies) {
            // The power is a percentage of full health: a body with at most 200 hit points and a
            // power of 50 rises with 100.
            body->revive(body->_hp_max * values_.power / 100);
            // The body goes back both into the list of units and into the layer that is sorted by
            // depth; it needs the first to act and the second to be drawn among the others.
            field_.units.add(*body);
            field_.objs_mc.insert(*body);
            // The reference taken out of the body keeps the soul alive while it leaves the list of
            // animals and starts to fade, and the body no longer points to it.
            if (const Ref<objUnit> soul = std::exchange(body->_soul, nullptr)) {
                std::erase(field_.animals, soul.get());
                soul->fadeOutAndRemove(kSoulFadeOut);
            }
            // The cast relies on `_my_hero` being set on nothing but an objHero.
            if (body->_my_hero) field_.heroRevived.emit(static_cast<objHero&>(*body));
        }
        effects_.addBackGfx(target_, "magic_resurection_target_back");
        effects_.addGfx(target_, "magic_resurection_target_front");
        field_.sortByDepth();
        return !bodies.empty();
    }

    bool heal() {
        // Scales the power in place, so that the condition, the number shown and the burning below
        // all use it. A power of 30 with a `_healing` of 150 becomes 45, and the undead then lose
        // 23.
        if (caster_) values_.power = values_.power * caster_->_healing / 100;
        const Units targets = getNearestDamagedUnits(field_, around(target_));
        giveCondition(targets, kHealColor);
        for (const objUnit* unit : targets)
            effects_.addGfx(unit->position(), "magic_blessing_hero_front");
        // Worked out apart from the targets, so that the undead burn even when somebody was
        // healed. Burning alone also counts as taking effect; sheal does not burn.
        const bool burned = kind_ == SpellKind::heal && burnUndead();
        return burned || !targets.empty();
    }

    bool burnUndead() {
        Search others = around(target_);
        // The same search with the side turned round: a spell for one's own side burns the undead
        // of the other.
        others.sameSide = !ownSide_;
        const Units undead = getNearestUnitsByAttr(field_, others, &UnitData::_undead);
        const double damage = std::ceil(values_.power / 2);
        for (objUnit* unit : undead) {
            damageUnit(field_, *unit, damage, DAMAGE_TYPE_TRUE, caster_);
            effects_.addMiniTxt(unit->position() + kOverhead, "-" + numberText(damage), kHurtColor);
        }
        return !undead.empty();
    }

    bool enchant() {
        const Units targets = getNearestUnits(field_, around(target_));
        giveCondition(targets, kWhite);
        if (kind_ == SpellKind::mass_resist)
            for (const objUnit* unit : targets)
                effects_.addMiniTxt(unit->position() + kOverhead, gainText() + " " + field_.game.get_txt("resist"));
        // Plague has a picture of its own; the other conditions share one made of a back and a
        // front part.
        if (kind_ == SpellKind::plague) {
            effects_.addGfx(target_, "magic_poison_cast");
        } else {
            effects_.addBackGfx(target_, "magic_energy_blast_cast_back");
            effects_.addGfx(target_, "magic_energy_blast_cast_front");
        }
        return !targets.empty();
    }

    void giveCondition(const Units& targets, Color textColor) {
        // The condition carries the spell's kind as its act. Its duration comes in seconds and is
        // kept in milliseconds: 5 becomes 5000.
        for (objUnit* unit : targets)
            unit->addCon({._act = kind_, ._ttl = values_.seconds * 1000, ._power = values_.power});
        // One number is shown over the target point, not one for each unit, and it is rounded up:
        // a power of 12.3 reads +13.
        if (!targets.empty()) effects_.addMiniTxt(target_ + kOverhead, gainText(), textColor);
    }

    Field& field_;
    Effects& effects_;
    SpellKind kind_;
    SpellValues values_;
    Point target_;
    Point source_; // where the caster stands; without one, the target
    Gid gid_;
    bool ownSide_;
    objUnit* caster_;
};

// The targets that make a spell worth casting for a unit.
Units findTargets(const Field& field, const objUnit& unit, const Spell& spell) {
    const ItemEntry& entry = *spell.entry;
    // The search goes round the unit itself, with the longer of its own reach and the spell's. It
    // asks for no more than the least number that makes the spell worthwhile; the casting later
    // searches anew with the range and count of its level.
    const Search search{unit.position(), unit._gid, entry.tar, squared(std::max(unit._r, entry.range)),
                        1.0 * entry.tarsmin};
    switch (spell.kind) {
    case SpellKind::shield: return getNearestOffUnits(field, search);
    case SpellKind::heal:
    case SpellKind::sheal: return getNearestDamagedUnits(field, search);
    case SpellKind::pull: return getFarestUnits(field, search);
    case SpellKind::srevive: return getNearestDeads(field, search, true);
    default: return getNearestUnits(field, search);
    }
}

void payForCast(Field& field, objUnit& unit, const Spell& spell) {
    sound_spell(field, spell);
    unit._mp -= *spell.entry->cast;
    unit.refreshMP();
    // The experience follows the least number of targets, not how many were really hit.
    unit.addXp(XP_PER_CAST * spell.entry->tarsmin);
    // Must be set before refresSet(), which reads it to choose the super attack animation and then
    // clears it.
    unit._dmg_cast_ani = true;
    unit.refresSet();
}

} // namespace

bool castSpell(Field& field, const Spell& spell, Point target, Gid gid, int spellLvl, objUnit* caster) {
    return Casting(field, spell, target, gid, spellLvl, caster).run();
}

void sound_spell(Field& field, const Spell& spell) {
    const std::string own = "spell_" + spell.entry->type;
    field.playSound(field.game.korviSoundsIns.sound_check(own) ? own : "spell_default");
}

bool unitTryCast(Field& field, objUnit& unit, bool doCast) {
    if (unit._mp_max <= 0) return false;
    // The order of the list is the order of preference.
    for (const Spell& spell : unit._spells) {
        if (*spell.entry->cast > unit._mp) return false; // it saves up for this one, even if a later one is cheaper
        const Units targets = findTargets(field, unit, spell);
        // The check for an empty list also covers a spell whose tarsmin is 0, because the lines
        // below need a first target.
        if (targets.empty() || std::ssize(targets) < spell.entry->tarsmin) continue;
        objUnit& first = *targets.front();
        // A plague waits until the first target's poison has worn off, and the spells after it in
        // the list wait too.
        if (spell.kind == SpellKind::plague && first._poison > 0) return false;
        // Only the attack is started here. No mana is taken, and the spells and targets are looked
        // at again when it hits.
        if (!doCast) {
            unit.setDir(first.position() - unit.position());
            unit.attemptAttack(first);
            return true;
        }
        // Units always cast at level 1. A spell that found targets but took no effect costs
        // nothing, and the next one gets its chance.
        if (!castSpell(field, spell, first.position(), unit._gid, 1, &unit)) continue;
        payForCast(field, unit, spell);
        return true;
    }
    return false;
}

} // namespace dunmarrow
