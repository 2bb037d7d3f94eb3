#pragma once

#include "core/recipe.hpp"
#include "rules/unit_catalogue.hpp"

namespace bake::figures {

// Every frame of a unit type, in sheet order. Each picture's origin is the unit's foot point.
std::vector<Frame> unitFrames(const dunmarrow::UnitData& unit);

// The type's entries for a sprite-offset file.
std::string spriteOffsets(const dunmarrow::UnitData& unit);

// A soft round shadow with its origin in the middle; `radius` is in units.
Image footShadow(float radius);

} // namespace bake::figures
