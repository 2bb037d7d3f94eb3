#pragma once

#include "engine/basics.hpp"

namespace dunmarrow {

class Field;
class objBuilding;

// One frame of a standing building: its tax box fills, and a tower shoots.
void bldAct(Field& field, objBuilding& building, Millis dt);

} // namespace dunmarrow
