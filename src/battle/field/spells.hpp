#pragma once

#include "battle/field/spell_kind.hpp"
#include "engine/basics.hpp"
#include "rules/constants.hpp"

namespace dunmarrow {

class Field;
class objUnit;

// Casts a spell at a point for a side; the caster is null for the player. True when it took effect: only then
// does the caller pay for it and play its sound.
bool castSpell(Field& field, const Spell& spell, Point target, Gid gid, int spellLvl, objUnit* caster = nullptr);

void sound_spell(Field& field, const Spell& spell);

// Looks for a spell of the unit's that has enough targets. Casts it, or without `doCast` starts the attack at
// whose hit it will be cast.
bool unitTryCast(Field& field, objUnit& unit, bool doCast);

} // namespace dunmarrow
