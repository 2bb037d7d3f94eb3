/*
 * Colours a spot on a surface from smooth noise at its local position, so a pattern stays fixed to
 * its part. Each function shades or mixes the material's own colours.
 */
#include "scenery/palette.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::scenery {

// With no grit the accent is complete once |normal.z| reaches 0.72, a slope of about 44 degrees;
// grit frays that edge.
Colour capped(const Material& material, const Spot& spot) {
    const float grit = fractalNoise(spot.local * 0.1f / material.grain, 3);
    const Colour colour =
        mix(material.colour, material.second(), smoothstep(0.66f, 0.72f, std::abs(spot.normal.z) + 0.2f * grit));
    return darker(colour, 0.03f + 0.04f * grit);
}

// Noise changes 6.4 times faster in z than sideways, which gives flat beds; seams follow its zero
// crossings.
Colour layered(const Material& material, const Spot& spot) {
    const float bed = noise(spot.local * vec3(0.025f, 0.025f, 0.16f) / material.grain);
    const float seam = 1 - smoothstep(0.02f, 0.05f, std::abs(bed));
    return darker(material.colour, (bed > 0 ? 0.09f : 0) + 0.14f * seam + 0.04f * noise(spot.local * 0.3f));
}

Colour thatched(const Material& material, const Spot& spot) {
    const float straw = noise(spot.local * vec3(0.9f, 0.9f, 0.08f));
    // Courses are 9 high; the straw noise makes their edges uneven.
    const float course = fract(spot.local.z / 9 + 0.16f * straw);
    return mix(material.colour, material.second(), clamp(0.75f * course * course + 0.35f * straw + 0.1f, 0.f, 1.f));
}

Colour stitched(const Material& material, const Spot& spot) {
    const float patch = noise(spot.local * 0.05f + 2.6f);
    // Near zero lies the border between two patches, drawn as a dark seam.
    if (std::abs(patch) < 0.035f) return darker(material.second(), 0.45f);
    return darker(patch > 0 ? material.colour : material.second(), 0.05f + 0.07f * noise(spot.local * 0.3f));
}

} // namespace bake::scenery
