#pragma once

#include "core/image.hpp"

// The battlefield's floor, and the small growth that the game strews over it.
namespace bake::scenery {

// The floor is two lattices of diamonds with these steps, in units, one shifted by half a step against the other.
constexpr vec2 kTileStep{122, 64};
constexpr int kGrassDecors = 10;

// A diamond of even grass that fades out over its neighbours, so tiles meet without a seam however they are mirrored.
Image grassTile(bool withClover);
// Tufts, flowers or stones in a wide, faint pool of light or shade; the pools give the even floor its dapple.
Image grassDecor(int index);

} // namespace bake::scenery
