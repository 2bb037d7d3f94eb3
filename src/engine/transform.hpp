#pragma once

#include "engine/basics.hpp"

namespace dunmarrow {

// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, turns clockwise, then moves.
    static Transform place(Point position, double xScale, double yScale, double degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Bounds apply(const Bounds& box) const;

    // A map that flattens the plane has no inverse: the result then gives coordinates that lie in no box.
    Transform inverse() const;

    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

} // namespace dunmarrow
