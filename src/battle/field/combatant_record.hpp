#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dunmarrow {

class objBuilding;
class objUnit;

// A unit or a building as the battle save holds it: each value under its field's name.

nlohmann::json recordOf(objUnit& unit);
nlohmann::json recordOf(objBuilding& building);

// Lays a record over a newly made combatant. A value that is missing or of the wrong type stays as it was made,
// a number is held within sane bounds, and the names of pictures and effects are never read.
void applyRecord(const nlohmann::json& record, objUnit& unit);
void applyRecord(const nlohmann::json& record, objBuilding& building);

} // namespace dunmarrow
