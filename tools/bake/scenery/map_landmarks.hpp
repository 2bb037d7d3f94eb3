#pragma once

#include "core/image.hpp"
#include "studio/model.hpp"

// What only the campaign map shows.
namespace bake::scenery {

enum class Upland { snowPeak, greyPeak, mesa, hill, volcano };

// A mountain or hill whose foot, `radius` pixels to each side of the picture's origin, fades into the ground.
Image upland(Upland kind, float radius, int seed);

// Along x.
Model bridge();
Model ship();
Model lighthouse();
Image compassRose();

} // namespace bake::scenery
