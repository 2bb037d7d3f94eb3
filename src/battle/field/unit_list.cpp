/*
 * Files a unit once overall and once under each side, as ally or foe, so its _gid must not change
 * between add and remove.
 */
#include "battle/field/unit_list.hpp"

#include "battle/field/obj_unit.hpp"

namespace dunmarrow {

void UnitList::add(objUnit& unit) {
    all_.push_back(&unit);
    for (int gid = 0; gid < kSides; ++gid)
        bySide_[gid][unit._gid == gid].push_back(&unit);
}

void UnitList::remove(objUnit& unit) {
    std::erase(all_, &unit);
    for (int gid = 0; gid < kSides; ++gid)
        std::erase(bySide_[gid][unit._gid == gid], &unit);
}

} // namespace dunmarrow
