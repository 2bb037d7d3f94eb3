/*
 * Rolls a weapon's next critical hit, drawing no number at zero chance.
 */
#include "battle/field/battle_object.hpp"

#include "engine/random.hpp"

namespace dunmarrow {

void Weapon::rollCrit(Random& random) {
    _dmg_crit_ani = _dmg_crit_c > 0 && random.uniform() < _dmg_crit_c;
}

} // namespace dunmarrow
