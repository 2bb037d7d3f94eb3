#pragma once

#include "core/maths.hpp"

#include <glm/mat4x4.hpp>

// Where a shape stands. One unit is one unit of the field, z is up, and a model faces -y, towards the viewer.
// Places multiply from the outside in: `shoulder * pitch(30) * at(0, 0, -12)`. Angles are in degrees.
namespace bake {

using glm::mat4;

mat4 at(vec3 offset);
mat4 at(float x, float y, float z);
mat4 pitch(float degrees); // about x: the top tips forward
mat4 roll(float degrees);  // about y: the top tips to +x
mat4 yaw(float degrees);   // about z: the front turns to +x
mat4 sized(float factor);
mat4 sized(float x, float y, float z);

// Stands at `from` with its z axis pointing at `to`.
mat4 aimed(vec3 from, vec3 to);

// Where a point of `place` lies outside it.
inline vec3 pointOf(const mat4& place, vec3 point = {}) {
    return place * vec4(point, 1);
}

// For things that come in pairs: `for (float side : kSides)`.
constexpr float kSides[] = {-1, 1};

} // namespace bake
