#pragma once

#include "core/image.hpp"

namespace bake::posters {

// The weather and the time of day: the colours of the sky, and the light that it sheds.
struct Hour {
    Colour zenith, middle, horizon, cloud, cloudShade, ranges;
    vec3 sunlight, skylight, rimlight;
    vec2 disc;        // where the sun or the moon stands, as fractions of the picture
    Colour discLight; // clear for none
    bool starry = false;
    Colour motes{0}; // fireflies or embers in the air
};

constexpr Hour kMorning{rgb(0x2c78dc),       rgb(0x6cbcf4),  rgb(0xd4eef4),         rgb(0xffffff),
                        rgb(0xaec4ea),       rgb(0x7c9cd0),  {1.05f, 0.92f, 0.66f}, {0.42f, 0.47f, 0.62f},
                        {0.7f, 0.75f, 0.8f}, {0.08f, 0.05f}, rgb(0xfff4c8, 0.5f)};
constexpr Hour kGolden{rgb(0x2468d8),       rgb(0x74c4f4), rgb(0xffe2b0),       rgb(0xfff4dc),
                       rgb(0xb4a4d8),       rgb(0x8c88c4), {1.2f, 0.95f, 0.6f}, {0.4f, 0.43f, 0.62f},
                       {1.1f, 0.85f, 0.6f}, {0.3f, 0.42f}, rgb(0xfff6d0, 0.95f)};
constexpr Hour kDusk{rgb(0x342c78),      rgb(0xb45c94), rgb(0xffa468),        rgb(0xffb890),
                     rgb(0x6c4488),      rgb(0x744c8c), {1.1f, 0.62f, 0.36f}, {0.32f, 0.3f, 0.52f},
                     {1.4f, 0.7f, 0.4f}, {0.14f, 0.3f}, rgb(0xffc878, 0.7f)};
constexpr Hour kGloom{rgb(0x143c48),      rgb(0x3c8078), rgb(0x8cc49c),       rgb(0x94c4ac),
                      rgb(0x2c5860),      rgb(0x386c68), {0.8f, 0.82f, 0.5f}, {0.27f, 0.38f, 0.46f},
                      {0.6f, 1.1f, 0.8f}, {0.3f, 0.1f},  rgb(0xe4ffc8, 0.3f), false,
                      rgb(0xe0ff80)};
constexpr Hour kNight{rgb(0x0c1038),   rgb(0x242c6c), rgb(0x48589c),         rgb(0x7484bc),
                      rgb(0x202858),   rgb(0x283064), {0.46f, 0.56f, 0.85f}, {0.2f, 0.22f, 0.42f},
                      {0.7f, 1, 1.5f}, {0.76f, 0.2f}, rgb(0xe8f0ff),         true,
                      rgb(0x90ffb0)};
constexpr Hour kInferno{rgb(0x24102c),      rgb(0x78243c), rgb(0xe85c30),         rgb(0xe87848),
                        rgb(0x40182c),      rgb(0x58243c), {1.05f, 0.66f, 0.42f}, {0.33f, 0.26f, 0.42f},
                        {1.8f, 0.7f, 0.3f}, {0.7f, 0.3f},  rgb(0xff9038, 0.4f),   false,
                        rgb(0xffa030)};

// Sky, clouds and far mountains, down to the pixel row `horizon`.
Image paintSky(ivec2 size, float horizon, const Hour& hour, int seed);

// Adds a soft light around a point, in pixels.
void addGlow(Image& picture, vec2 centre, float radius, Colour light);

} // namespace bake::posters
