#pragma once

#include "sound/score.hpp"

namespace bake::sound {

// For the menu, the map and the city.
Score theGreenVale();
Score lanternsAtDusk();

// For battles.
Score bannersForward();
Score overTheGoblinHills();

} // namespace bake::sound
