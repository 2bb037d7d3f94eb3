/*
 * Looks up catalogue entries by type, id or uid, and builds the one test type that stands outside
 * the list.
 */
#include "rules/unit_catalogue.hpp"

#include <algorithm>

namespace dunmarrow {

// It borrows the figure that has the most acts.
const UnitData& testType() {
    static const UnitData type = [] {
        UnitData unit = unitData(UnitType::goblin_sniper);
        unit.type = UnitType::pirate;
        unit.id = "pirate";
        // One past the range that get_unit_data_by_uid accepts, so that lookup can't return it.
        unit.uid = kFightingTypeCount + 1;
        return unit;
    }();
    return type;
}

const UnitData& unitData(UnitType type) {
    if (type == UnitType::pirate) return testType();
    // Types count from 1, list positions from 0.
    return unitList().at(static_cast<std::size_t>(type) - 1);
}

const UnitData* findUnit(std::string_view id) {
    const auto found = std::ranges::find(unitList(), id, &UnitData::id);
    return found == unitList().end() ? nullptr : &*found;
}

const UnitData* get_unit_data_by_uid(int uid) {
    return uid >= 1 && uid <= kFightingTypeCount ? &unitData(static_cast<UnitType>(uid)) : nullptr;
}

} // namespace dunmarrow
