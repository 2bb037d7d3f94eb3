#pragma once

#include "core/maths.hpp"

#include <cstdint>

namespace bake {

// A seeded generator that gives the same numbers with every compiler. C++ does not fix the order in which a call's
// arguments are evaluated, so draw several numbers in separate statements or inside braces.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 0x9e3779b9u + 0x7f4a7c15u) {}

    std::uint32_t next();
    float unit() { return float(next() >> 8) / float(1 << 24); }
    float range(float low, float high) { return low + (high - low) * unit(); }
    int below(int count) { return int(next() % std::uint32_t(count)); }
    bool chance(float probability) { return unit() < probability; }
    vec2 inDisc();
    vec3 onSphere();

private:
    std::uint32_t state_;
};

// A number from 0 to 1 that depends only on the cell.
float hashed(int x, int y = 0, int z = 0);

// Smooth noise from about -1 to 1, with features one unit across.
float noise(vec2 point);
float noise(vec3 point);

// Noise with finer and finer detail added.
float fractalNoise(vec2 point, int octaves = 4);
float fractalNoise(vec3 point, int octaves = 4);

} // namespace bake
