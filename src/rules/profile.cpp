/*
 * Builds the starting profile: thirteen item ids at level 1 and a warrior in the first roster
 * slot; the rest keeps its defaults.
 */
#include "rules/profile.hpp"

namespace dunmarrow {

Profile login_ini() {
    Profile profile;
    for (const char* id :
         {"warrior", "castle", "monster_stuff", "monster_def", "weapon_meele", "armor_meele", "weapon_bow",
          "armor_ranger", "armor_mage", "staff_blue", "staff_red", "staff_air", "staff_black"})
        profile.items[id] = 1;
    profile.slots[0] = UnitType::warrior;
    return profile;
}

} // namespace dunmarrow
