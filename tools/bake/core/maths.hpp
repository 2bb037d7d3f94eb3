#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>

namespace bake {

using glm::clamp, glm::fract, glm::mix, glm::smoothstep;
using glm::ivec2, glm::vec2, glm::vec3, glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;

// Every baked picture holds this many pixels for each unit of the game.
constexpr int kPixelsPerUnit = 2;

// A colour as a paint program shows it: sRGB from 0 to 1, with straight alpha.
using Colour = vec4;

constexpr Colour rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline Colour withAlpha(Colour colour, float alpha) {
    return {vec3(colour), alpha};
}
inline Colour lighter(Colour colour, float amount) {
    return {mix(vec3(colour), vec3(1), amount), colour.a};
}
inline Colour darker(Colour colour, float amount) {
    return {vec3(colour) * (1 - amount), colour.a};
}
inline vec4 premultiplied(Colour colour) {
    return {vec3(colour) * colour.a, colour.a};
}

} // namespace bake
