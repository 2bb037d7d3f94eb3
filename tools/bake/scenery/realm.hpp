#pragma once

#include "studio/model.hpp"

// The buildings of the player's side on the battlefield. What moves loops as `phase` runs from 0 to 1.
namespace bake::scenery {

// How many pictures show a building on its way from ruin to whole.
constexpr int kBuildingStages = 6;

// At levels 1 to 3: about 200 units wide and up to 250 tall.
Model castle(int level);

Model house(float phase = 0);
// With coins hopping from its chimney while the tax collector is in.
Model taxedHouse(float phase);
Model risingHouse(int stage);

Model windmill(float phase = 0);
Model risingWindmill(int stage);

Model guardTower(float phase = 0);
Model mageTower(float phase = 0);
Model monument();

} // namespace bake::scenery
