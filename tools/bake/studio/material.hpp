#pragma once

#include "core/maths.hpp"

namespace bake {

struct Material;

// A point on a shape, as a pattern sees it. `local` and `normal` are in the shape's own space, so a pattern that
// uses them moves with the shape. `uv` runs from 0 to 1 around and along a curved shape.
struct Spot {
    vec3 local, normal, world;
    vec2 uv;
};

// Gives a surface's colour at one spot. Any function or lambda without captures will do.
using Pattern = Colour (*)(const Material&, const Spot&);

struct Material {
    Colour colour{1};
    float metal = 0; // 1 reflects the sky and glints
    float gloss = 0; // 1 has a wet highlight
    float glow = 0;  // 1 ignores light, has no outline and blooms
    Pattern pattern = nullptr;
    Colour accent{0}; // the pattern's second colour; when left clear, a darker `colour`
    float grain = 1;  // enlarges the pattern
    bool inked = true;

    Colour second() const { return accent.a > 0 ? accent : darker(colour, 0.3f); }
};

constexpr Material matte(unsigned hex) {
    return {.colour = rgb(hex)};
}
constexpr Material metallic(unsigned hex) {
    return {.colour = rgb(hex), .metal = 1};
}
constexpr Material glossy(unsigned hex) {
    return {.colour = rgb(hex), .gloss = 1};
}
constexpr Material glowing(unsigned hex) {
    return {.colour = rgb(hex), .glow = 1, .inked = false};
}
constexpr Material patterned(unsigned hex, Pattern pattern, float grain = 1, Colour accent = Colour(0)) {
    return {.colour = rgb(hex), .pattern = pattern, .accent = accent, .grain = grain};
}

namespace patterns {

Colour masonry(const Material& material, const Spot& spot);  // courses of blocks
Colour shingles(const Material& material, const Spot& spot); // overlapping tiles or scales
Colour planks(const Material& material, const Spot& spot);   // upright boards
Colour streaks(const Material& material, const Spot& spot);  // along z: bark, thatch, fur
Colour mottled(const Material& material, const Spot& spot);  // soft blotches: leaves, rock, hide
Colour spotted(const Material& material, const Spot& spot);  // hard-edged patches
Colour banded(const Material& material, const Spot& spot);   // rings along a curved shape
Colour tipped(const Material& material, const Spot& spot);   // fades to the accent along a curved shape
Colour bellied(const Material& material, const Spot& spot);  // the accent on the underside

} // namespace patterns
} // namespace bake
