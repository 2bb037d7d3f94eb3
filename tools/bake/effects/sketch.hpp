#pragma once

#include "core/canvas.hpp"

#include <array>

namespace bake::effects {

// The colours of a light or a vapour, from its faint edge to its core.
struct Palette {
    std::array<unsigned, 4> colours;

    Colour at(float heat) const;
};

// Edges are saturated, so that every one of these stands out against grass.
constexpr Palette kGold{{0xff9210, 0xffc02a, 0xffee90, 0xffffff}};
constexpr Palette kHoly{{0xffd870, 0xfff0b0, 0xfffbe8, 0xffffff}};
constexpr Palette kFire{{0x8c1408, 0xf0500c, 0xffb428, 0xfffbd8}};
constexpr Palette kBlood{{0x50000e, 0xc8102a, 0xff5a48, 0xffe4d0}};
constexpr Palette kArcane{{0x2030d8, 0x3c8cff, 0x9ce4ff, 0xffffff}};
constexpr Palette kFrost{{0x3c90e8, 0x84d4ff, 0xd8f6ff, 0xffffff}};
constexpr Palette kShadow{{0x1e0640, 0x6c20c8, 0xc078ff, 0xfaeaff}};
constexpr Palette kRose{{0x8c0868, 0xf030a8, 0xff9cdc, 0xffffff}};
constexpr Palette kSpirit{{0x046878, 0x18d0c0, 0xa0ffe8, 0xffffff}};
constexpr Palette kVenom{{0xd8f830, 0x4c1868, 0x8c38a8, 0xd890e0}};
constexpr Palette kDust{{0x5c4838, 0x9c8468, 0xd4c0a0, 0xf8f0dc}};
constexpr Palette kSoot{{0x181824, 0x343850, 0x646c8c, 0xb8c4e0}};

// One round billow of smoke or flame. Its tone is how far up the palette its lit side reaches.
struct Puff {
    vec2 centre;
    float radius;
    float tone = 1;
};

// A cloud thrown out along the ground from the spot and drifting upwards, its farthest puffs first.
struct Plume {
    int puffs;
    float spread, rise, puffRadius;
    float tone = 1;

    std::vector<Puff> at(float time) const;
};

// One frame of an effect, built up in layers from back to front. Measures are units, y down, from the
// spot on the ground where the effect happens; a soldier standing there reaches up to y = -50.
class Sketch {
public:
    using Drawing = std::function<void(Canvas&)>;

    Sketch();

    // Shapes in their own colours.
    void paint(float opacity, const Drawing& drawing);
    // Shapes as light: where they are thick they burn to the palette's core, and they glow around.
    void light(const Palette& palette, float opacity, const Drawing& drawing);
    // A ragged cloud, which breaks up into nothing as `dissolved` goes from 0 to 1.
    void billows(const Palette& palette, float dissolved, const std::vector<Puff>& puffs, float opacity = 1);

    // The picture's origin is the spot on the ground.
    const Image& image() const { return image_; }

private:
    Image image_;
};

} // namespace bake::effects
