#pragma once

#include "core/recipe.hpp"

namespace bake::figures {

// Every missile, flying to the right with its middle at the picture's centre.
void makeBullets(Output& out);

} // namespace bake::figures
