#pragma once

#include "engine/basics.hpp"

namespace dunmarrow {

class Field;
class objUnit;

// One frame of the sheep and souls that stroll over the field.
void turnAnimals(Field& field, Millis dt);

// A hurt giant eats an animal that stands by it, and is healed.
bool tryEatAnimal(Field& field, objUnit& giant);

// The text of a sheep's cry, above a point.
void bleat(Field& field, Point at, Color color);

} // namespace dunmarrow
