#pragma once

#include "engine/basics.hpp"

#include <cmath>
#include <numbers>

namespace dunmarrow {

// The squared distance.
constexpr double get_dd(Point a, Point b) {
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

inline double distance(Point a, Point b) {
    return std::sqrt(get_dd(a, b));
}

// Strictly inside the circle of squared radius `rr`.
constexpr bool hit_test(Point centre, double rr, Point p) {
    return get_dd(centre, p) < rr;
}

// Strictly inside the rectangle about that centre.
inline bool hit_test_rec(Point centre, Size size, Point p) {
    return std::abs(p.x - centre.x) < size.w / 2 && std::abs(p.y - centre.y) < size.h / 2;
}

// a - b, the short way round.
constexpr double dAngleRadian(double a, double b) {
    using std::numbers::pi;
    const double turn = a - b;
    return turn > pi ? turn - 2 * pi : turn < -pi ? turn + 2 * pi : turn;
}

// 1 for zero too.
constexpr int sign(double n) {
    return n < 0 ? -1 : 1;
}

} // namespace dunmarrow
