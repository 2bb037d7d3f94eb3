#pragma once

#include <algorithm>
#include <limits>

namespace dunmarrow {

// A time or a duration on the frame clock.
using Millis = double;

inline constexpr Millis kFrameTime = 1000.0 / 60.0;

// The clock is a sum of fractions: eighteen frames must count as 300 ms even when they add up to a hair less.
inline constexpr Millis kClockTolerance = 1e-4;

constexpr bool hasCome(Millis moment, Millis now) {
    return now + kClockTolerance >= moment;
}

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

struct Size {
    double w = 0;
    double h = 0;

    friend bool operator==(Size, Size) = default;
};

// An upright box. It starts empty and grows to hold what it is given.
struct Bounds {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    bool empty() const { return left > right; }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    Point centre() const { return empty() ? Point{} : Point{(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    void include(Point p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void include(const Bounds& other) {
        if (other.empty()) return;
        include(Point{other.left, other.top});
        include(Point{other.right, other.bottom});
    }
};

// Channels run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};

} // namespace dunmarrow
