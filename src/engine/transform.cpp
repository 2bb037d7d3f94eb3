/*
 * Builds, applies and inverts the affine maps that place nodes in their parents.
 */
#include "engine/transform.hpp"

#include <cmath>
#include <numbers>

namespace dunmarrow {

// Scales of 2 and 1 with a quarter turn give a = 0, b = 2, c = -1, d = 0, up to rounding, so (1,
// 0) lands on (0, 2) from the position.
Transform Transform::place(Point position, double xScale, double yScale, double degrees) {
    if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
}

Bounds Transform::apply(const Bounds& box) const {
    Bounds result;
    if (box.empty()) return result;
    // A turned box is no longer upright, so the result is the upright box around all four mapped
    // corners.
    for (const double x : {box.left, box.right})
        for (const double y : {box.top, box.bottom})
            result.include(apply(Point{x, y}));
    return result;
}

Transform Transform::inverse() const {
    const double det = a * d - b * c;
    if (det == 0) {
        // Not-a-number fails every ordered comparison, whatever point is mapped.
        constexpr double nowhere = std::numeric_limits<double>::quiet_NaN();
        return {0, 0, 0, 0, nowhere, nowhere};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace dunmarrow
