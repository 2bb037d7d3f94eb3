/*
 * Makes the matrices that move, turn, scale or aim a shape, each one built from the identity so
 * that they combine by multiplication.
 */
#include "studio/place.hpp"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace bake {

mat4 at(vec3 offset) {
    return glm::translate(mat4(1), offset);
}
mat4 at(float x, float y, float z) {
    return at({x, y, z});
}
mat4 pitch(float degrees) {
    return glm::rotate(mat4(1), glm::radians(degrees), {1, 0, 0});
}
mat4 roll(float degrees) {
    return glm::rotate(mat4(1), glm::radians(degrees), {0, 1, 0});
}
mat4 yaw(float degrees) {
    return glm::rotate(mat4(1), glm::radians(degrees), {0, 0, 1});
}
mat4 sized(float factor) {
    return sized(factor, factor, factor);
}
mat4 sized(float x, float y, float z) {
    return glm::scale(mat4(1), {x, y, z});
}

mat4 aimed(vec3 from, vec3 to) {
    // The small addend gives a direction, straight up, when both points coincide.
    const vec3 z = glm::normalize(to - from + vec3(0, 0, 1e-5f));
    // Near the x axis the helper switches to z, signed so that y stays +y for both directions
    // along x.
    const vec3 y = glm::normalize(glm::cross(z, std::abs(z.x) < 0.999f ? vec3(1, 0, 0) : vec3(0, 0, -z.x)));
    return {vec4(glm::cross(y, z), 0), vec4(y, 0), vec4(z, 0), vec4(from, 1)};
}

} // namespace bake
