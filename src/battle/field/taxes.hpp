#pragma once

#include "battle/field/unit_behaviour.hpp"

namespace dunmarrow {

class objBuilding;

// The tax collector's rules, each at its place in the unit's state machine. He empties a tax box, carries the
// silver to the castle or to the gold-to-win building, and starts again.

void sendCollector(Field& field, objUnit& collector);
// On his way he touches a building of his side.
Turn collectorVisits(Field& field, objUnit& collector, objBuilding& building);
// He has come to the end of his path.
void collectorArrives(Field& field, objUnit& collector);
Turn stepTaxing(Field& field, objUnit& collector, Millis dt);
// Frees the building that he is in, if any.
void stopTaxing(objUnit& collector);

} // namespace dunmarrow
