#pragma once

#include "battle/field/unit_behaviour.hpp"

namespace dunmarrow {

class objBuilding;

// The repairer's rules, each at its place in the unit's state machine.

// Close enough to work on a building of its own side.
bool isInTouch(const objUnit& unit, const objBuilding& building);
// A walking repairer sets to work on a damaged building that he touches.
void lookForRepairs(Field& field, objUnit& repairer);
Turn stepRepairs(Field& field, objUnit& repairer);

} // namespace dunmarrow
