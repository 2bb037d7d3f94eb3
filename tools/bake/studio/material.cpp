/*
 * Colours a surface spot by spot, choosing or blending between a material's main and second
 * colour. Blocks, tiles and boards are laid out on a flat wall derived from the spot's position
 * and normal; streaks, blotches and patches sample noise in space; the rest follow the curve's
 * length or the normal. Nothing is kept between spots, so they can be coloured in any order.
 */
#include "studio/material.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::patterns {
namespace {

// The spot as seen on an unrolled wall: x along it, y up it.
vec2 onWall(const Material& material, const Spot& spot) {
    // Dividing by the grain enlarges the pattern: a grain of 2 doubles each block. Surfaces within
    // about 18 degrees of level are laid out in x and y instead.
    const vec3 facing = glm::abs(spot.normal), point = spot.local / material.grain;
    if (facing.z > 0.95f) return point;
    return {facing.x > facing.y ? point.y : point.x, point.z};
}

// The wall in cells of `size`, every other row shifted by half a cell.
vec2 staggered(vec2 point, vec2 size) {
    const vec2 cell = point / size;
    // The whole part names the cell and the fraction is the place within it. The shift grows by
    // half each row, so the fractions repeat every second row.
    return {cell.x + 0.5f * std::floor(cell.y), cell.y};
}

// Rounding down gives all spots of a cell the same shade.
Colour varied(Colour colour, vec2 cell) {
    return {vec3(colour) * (0.9f + 0.17f * hashed(int(std::floor(cell.x)), int(std::floor(cell.y)))), 1};
}

} // namespace

Colour masonry(const Material& material, const Spot& spot) {
    const vec2 cell = staggered(onWall(material, spot), {13, 8}), in = fract(cell);
    // The shares differ because cells are 13 by 8: both joints come out just under 1 unit thick.
    if (in.x < 0.07f || in.y < 0.12f) return material.second();
    return lighter(varied(material.colour, cell), in.y > 0.88f ? 0.15f : 0);
}

Colour shingles(const Material& material, const Spot& spot) {
    const vec2 cell = staggered(onWall(material, spot), {8, 6}), in = fract(cell);
    // The lip is 0 mid-tile and 0.45 at the sides, rounding the lower edge. Above it the tile
    // darkens towards the row that overlaps it.
    const float fromMiddle = 2 * in.x - 1, lip = 0.45f * fromMiddle * fromMiddle * std::abs(fromMiddle);
    return mix(varied(material.colour, cell), material.second(), in.y < lip ? 1 : 0.7f * in.y * in.y);
}

Colour planks(const Material& material, const Spot& spot) {
    const float across = onWall(material, spot).x / 5;
    // A fixed row of 0 keeps one shade along a board's whole height.
    return fract(across) < 0.15f ? material.second() : varied(material.colour, {across, 0});
}

Colour streaks(const Material& material, const Spot& spot) {
    // The small factor on z stretches the noise almost seven times longer that way.
    const float value = noise(spot.local * vec3(0.6f, 0.6f, 0.09f) / material.grain);
    return mix(material.colour, material.second(), smoothstep(-0.1f, 0.6f, value));
}

Colour mottled(const Material& material, const Spot& spot) {
    const float value = fractalNoise(spot.local * 0.14f / material.grain, 2);
    return mix(material.colour, material.second(), smoothstep(-0.3f, 0.9f, value));
}

Colour spotted(const Material& material, const Spot& spot) {
    const float value = noise(spot.local * 0.2f / material.grain + 3.7f);
    // The narrow step makes the edges hard.
    return mix(material.colour, material.second(), smoothstep(0.2f, 0.26f, value));
}

Colour banded(const Material& material, const Spot& spot) {
    // Six rings at a grain of 1, three at 2.
    return fract(spot.uv.y * 6 / material.grain) < 0.35f ? material.second() : material.colour;
}

Colour tipped(const Material& material, const Spot& spot) {
    return mix(material.colour, material.second(), smoothstep(0.25f, 0.85f, spot.uv.y));
}

Colour bellied(const Material& material, const Spot& spot) {
    // Upright sides keep the main colour.
    return mix(material.colour, material.second(), smoothstep(0.f, 0.4f, -spot.normal.z));
}

} // namespace bake::patterns
