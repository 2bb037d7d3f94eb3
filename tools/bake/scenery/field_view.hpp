#pragma once

#include "core/image.hpp"
#include "studio/model.hpp"

// How scenery is shown on the battlefield.
namespace bake::scenery {

// The player's buildings look towards the enemy on the right, and the enemy's look back.
constexpr float kFacingRight = 26, kFacingLeft = -26;
// Buildings are shown larger than they are modelled, so that they tower over the big-headed figures.
constexpr float kHomeScale = 1.15f, kLairScale = 1.25f;
// Warmer than the figures' shade, or the walls under deep eaves would look grey.
constexpr vec3 kSkylight{0.52f, 0.52f, 0.62f};

// The model with its shadow, turned by `turn` degrees; the picture's origin is its foot.
Image onField(const Model& model, float turn = 0, float scale = 1);

// Widened so that its origin is its middle, which is where the game holds a picture.
Image centredOnOrigin(const Image& image);

} // namespace bake::scenery
