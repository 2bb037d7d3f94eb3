#pragma once

#include "core/image.hpp"

namespace bake::posters {

// The heroes on the left, with calm ground right of the middle for the logo.
Image heroesPoster();
// Both hosts before the castle, with open sky at the top for the logo.
Image battlePoster();

// The game's name in gold over a sword and under a crown, `width` units wide.
Image logo(int width);
Image windowIcon();

} // namespace bake::posters
