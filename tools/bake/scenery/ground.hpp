#pragma once

#include "core/image.hpp"

// Pictures that lie flat on the field. They are seen from the field's angle, so they are about half as deep as they
// are wide. Sizes are in units, and each picture's origin is its middle.
namespace bake::scenery {

enum class Soil { mud, bog, blight, leafMould, dust, rock, ash, snow, cobbles };
enum class Liquid { water, slime, lava };
enum class Surface { earth, stone };
enum class Crop { wheat, cabbage };

// The colour of a soil at a point of the picture, in units.
Colour soilColour(Soil soil, vec2 point);

// A stretch of soil that frays into the grass; patches that overlap merge.
Image patch(Soil soil, vec2 size);
Image meadow(vec2 size);
Image pool(Liquid liquid, vec2 size);
Image cropField(Crop crop, vec2 size);
// A piece of road that covers `run` and fades out beyond both ends, where the next pieces begin.
Image road(Surface surface, vec2 run);
// A reach of a river that runs down the picture. Reaches laid every 240 units join up.
Image river(Liquid liquid);
// Rings that spread on water as `phase` runs from 0 to 1.
Image ripples(float phase);

} // namespace bake::scenery
