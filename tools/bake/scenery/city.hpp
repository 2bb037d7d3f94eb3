#pragma once

#include "studio/model.hpp"

// The buildings of the city beside its castle, each at most 150 units wide and 160 tall.
namespace bake::scenery {

Model market();
Model blacksmith();
Model library();
Model warriorGuild();
Model rangerGuild();
Model wizardGuild();

// A trader's table under a striped awning.
void stall(Model& m, const mat4& place, unsigned stripes, unsigned wares);
void archeryTarget(Model& m, const mat4& place);

} // namespace bake::scenery
