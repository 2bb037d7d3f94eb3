/*
 * Makes repeatable random numbers and smooth noise from one integer hash. The generator hashes a
 * running counter, while the noise hashes lattice coordinates and holds no state, so it may be
 * called in any order. Smooth noise blends random slopes from the corners of a cell, and the
 * fractal kind adds up copies at doubling scales.
 */
#include "core/noise.hpp"

#include <cmath>

namespace bake {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
    // Unsigned arithmetic wraps the same way everywhere. Each step can be undone, so different
    // inputs never give the same output.
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

std::uint32_t cellBits(int x, int y, int z) {
    // Without the added constant, cell (0, 0, 0) would hash to 0, since scramble keeps 0 as it is.
    return scramble(std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + std::uint32_t(z) * 0xcb1ab31fu +
                    0x51ed270bu);
}

// The height at `offset` of the random slope through a lattice point.
float slope(int x, int y, int z, vec3 offset) {
    const std::uint32_t bits = cellBits(x, y, z);
    return glm::dot(vec3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 127.5f - 1.f, offset);
}

float fade(float t) {
    // Runs from 0 to 1 and is level at both ends, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// One layer of the lattice: the slopes at the four corners of the cell `low`, blended.
float layer(ivec2 low, int z, vec3 in) {
    constexpr float kToFullRange = 1.8f;
    const ivec2 high = low + 1;
    const float across = fade(in.x);
    const float near = mix(slope(low.x, low.y, z, in), slope(high.x, low.y, z, in - vec3(1, 0, 0)), across);
    const float far =
        mix(slope(low.x, high.y, z, in - vec3(0, 1, 0)), slope(high.x, high.y, z, in - vec3(1, 1, 0)), across);
    return kToFullRange * mix(near, far, fade(in.y));
}

template <class Octave>
float sumOctaves(int octaves, Octave octave) {
    float sum = 0, weights = 0;
    for (int k = 0; k < octaves; ++k) {
        const float weight = 1.f / float(1 << k);
        sum += weight * octave(1 << k);
        // Dividing by the root of the summed squares keeps the spread about the same for any
        // number of octaves. There must be at least one, or this divides by zero.
        weights += weight * weight;
    }
    return sum / std::sqrt(weights);
}

} // namespace

std::uint32_t Random::next() {
    // The step is odd, so the state passes through all 2^32 values before it repeats.
    return scramble(state_ += 0x9e3779b9u);
}

vec2 Random::inDisc() {
    const float angle = range(0, kTau);
    // Area grows with the square of the radius; without the root the points would crowd the
    // centre.
    return std::sqrt(unit()) * vec2(std::cos(angle), std::sin(angle));
}

vec3 Random::onSphere() {
    const float angle = range(0, kTau), z = range(-1, 1);
    // Equal bands of z hold equal areas of a sphere, so an even z spreads the points evenly.
    return {std::sqrt(1 - z * z) * vec2(std::cos(angle), std::sin(angle)), z};
}

float hashed(int x, int y, int z) {
    return float(cellBits(x, y, z) >> 8) / float(1 << 24);
}

float noise(vec2 point) {
    // Floor, unlike truncation, suits negative points: -0.3 lies in cell -1 at 0.7.
    const ivec2 cell = glm::floor(point);
    return layer(cell, 0, {point - vec2(cell), 0});
}

float noise(vec3 point) {
    const glm::ivec3 cell = glm::floor(point);
    const vec3 in = point - vec3(cell);
    const ivec2 low(cell);
    return mix(layer(low, cell.z, in), layer(low, cell.z + 1, in - vec3(0, 0, 1)), fade(in.z));
}

float fractalNoise(vec2 point, int octaves) {
    // Noise is 0 at every lattice point. The shift keeps the point 0 from being one in every
    // octave.
    return sumOctaves(octaves, [&](int scale) { return noise((point + 7.31f) * float(scale)); });
}

float fractalNoise(vec3 point, int octaves) {
    return sumOctaves(octaves, [&](int scale) { return noise((point + 7.31f) * float(scale)); });
}

} // namespace bake
