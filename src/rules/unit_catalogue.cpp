#include "rules/unit_catalogue.hpp"

#include <algorithm>

namespace dunmarrow {

const UnitData& unitData(UnitType type) {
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
