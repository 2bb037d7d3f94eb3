#pragma once

#include "figures/cast.hpp"

namespace bake::figures {

// Adds a figure `height` units tall as it sinks into the ground under its disguise: in the open at 0, hidden at 1.
void hide(Model& m, const Role& who, float height, float hidden);

} // namespace bake::figures
