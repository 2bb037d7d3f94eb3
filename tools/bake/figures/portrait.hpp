#pragma once

#include "core/image.hpp"

#include <string_view>

namespace bake::figures {

// A figure's head and shoulders on nothing, in a picture of `size` pixels. `span` is how many head radii fit
// across it.
Image bust(std::string_view id, ivec2 size, float span, float turn = -32);

// The bust on a glowing ground of one colour, with rounded corners.
Image portrait(std::string_view id, ivec2 size, Colour ground, float span = 3.5f);

} // namespace bake::figures
