/*
 * Paints each sky pixel by pixel from an Hour, back to front: the vertical gradient, the light
 * around the disc, stars on starry nights, clouds, the moon, then two mountain ranges. Each layer
 * takes the colour so far and returns it blended with its own, so the order of the calls decides
 * what hides what. The glow is separate and is added onto a finished picture.
 */
#include "posters/sky.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::posters {
namespace {

// In these functions a point is measured in heights of the picture, from the left end of the horizon, y up.

Colour withClouds(Colour sky, vec2 point, const Hour& hour, float seed) {
    const auto density = [&](vec2 at) {
        // The logarithm flattens clouds towards the horizon: the vertical noise runs at 3.1 /
        // 0.22, about 14 per height, at y 0 but only 3.1 at y 0.78.
        const vec2 layer{at.x * 2.3f + seed, std::log(0.22f + std::max(at.y, 0.f)) * 3.1f};
        const float billows = 0.3f - std::abs(noise(layer * 4.3f)) * 0.55f - std::abs(noise(layer * 9.7f)) * 0.25f;
        return noise(layer) + 0.35f * noise(layer * 2.1f + 5.f) - 0.55f * billows;
    };
    const float here = density(point), cover = smoothstep(0.2f, 0.27f, here) + 0.25f * smoothstep(-0.2f, 0.25f, here);
    if (cover <= 0) return sky;
    // Compares with the density a little up and to the left, so cloud edges on that side are
    // bright wherever the disc stands.
    const float lit = smoothstep(-0.22f, 0.22f, here - density(point + vec2(-0.016f, 0.024f)));
    return mix(sky, mix(hour.cloudShade, hour.cloud, lit), std::min(cover, 0.94f) * smoothstep(0.f, 0.16f, point.y));
}

Colour withRanges(Colour sky, vec2 point, const Hour& hour, float seed, float pixel) {
    for (const float near : {0.f, 1.f}) {
        const float along = point.x * (3.4f - near) + seed + 9 * near;
        const float crest = (0.15f - 0.055f * near) * (1 - 0.9f * std::abs(noise(vec2(along, 0.4f)))) +
                            0.012f * fractalNoise(vec2(along * 6, 3), 3);
        // Only points with no coverage are skipped, since the blend below reaches 0 half a pixel
        // above the crest.
        if (point.y > crest + pixel) continue;
        const float facet = smoothstep(-0.05f, 0.05f, fractalNoise(vec2(along * 4 + point.y * 9, point.y * 7), 3));
        const Colour rock = mix(hour.ranges, hour.cloud, 0.14f * facet);
        // Haze swallows the foot of the mountains: rock has no share at y -0.05 and its full 0.5
        // or 0.8 from y 0.11 up.
        const float clarity = (0.5f + 0.3f * near) * smoothstep(-0.05f, 0.11f, point.y);
        sky = mix(sky, mix(hour.horizon, rock, clarity), clamp((crest - point.y) / pixel + 0.5f, 0.f, 1.f));
    }
    return sky;
}

} // namespace

Image paintSky(ivec2 size, float horizon, const Hour& hour, int seed) {
    constexpr float kDiscRadius = 0.1f;
    const float pixel = 1.f / float(size.y), shift = 3.7f * float(seed);
    return Image::generate(size.x, size.y, [&](vec2 at) {
        const vec2 point = vec2(at.x, horizon - at.y) * pixel;
        // Clarity in withRanges is also 0 at this height, so the flat colour joins the painted
        // part without a seam.
        if (point.y < -0.05f) return hour.horizon;
        const float up = clamp(1 - at.y / horizon, 0.f, 1.f);
        Colour sky =
            mix(mix(hour.horizon, hour.middle, smoothstep(0.f, 0.5f, up)), hour.zenith, smoothstep(0.3f, 1.15f, up));
        const float fromDisc = glm::distance(at, hour.disc * vec2(size)) * pixel;
        sky =
            mix(sky, withAlpha(hour.discLight, 1), hour.discLight.a * std::exp(-fromDisc * (hour.starry ? 8.f : 3.f)));
        if (hour.starry) {
            // Halving the coordinates as integers makes each star a block of 2 by 2 pixels.
            if (hashed(int(at.x) / 2, int(at.y) / 2, seed) > 0.9985f)
                sky = lighter(sky, 2.4f * point.y * hashed(int(at.x) / 2, int(at.y) / 2));
            const Colour moon = darker(hour.discLight, 0.14f * smoothstep(0.f, 0.4f, fractalNoise(point * 16.f, 2)));
            return withRanges(
                mix(withClouds(sky, point, hour, shift), moon, clamp((kDiscRadius - fromDisc) / pixel, 0.f, 1.f)),
                point, hour, shift, pixel);
        }
        return withRanges(withClouds(sky, point, hour, shift), point, hour, shift, pixel);
    });
}

// The light falls to 0 at the radius, so the square halo shows no edge; a radius of 30.5 gives a
// side of 62, just enough to hold it.
void addGlow(Image& picture, vec2 centre, float radius, Colour light) {
    const int side = 2 * int(radius) + 2;
    const Image halo = Image::generate(side, side, [&](vec2 at) {
        const float near = std::max(1 - glm::distance(at, vec2(float(side) / 2)) / radius, 0.f);
        return withAlpha(light, light.a * near * near);
    });
    picture.drawCentred(halo, centre, 1, Blend::add);
}

} // namespace bake::posters
