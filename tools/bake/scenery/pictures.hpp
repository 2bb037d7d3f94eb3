#pragma once

#include "core/recipe.hpp"

// The scenery's recipes. content/data/data.xml gives the buildings and decors that they make their rules.
namespace bake::scenery {

// The buildings that are still pictures: the castle, the lairs, the enemy's towers and the monument.
void bakeBuildings(Output& out);
// The city's buildings, for their windows and as icons.
void bakeCity(Output& out);
// The sheet of everything that stands: decors, and the buildings that move.
void bakeStandingDecors(Output& out);
// The sheet of everything that lies flat.
void bakeGroundDecors(Output& out);
// The campaign map's picture.
void bakeMap(Output& out);
// The icons that data/maps.xml can give a level's marker.
void bakeMarkers(Output& out);

} // namespace bake::scenery
