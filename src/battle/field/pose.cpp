/*
 * Translates acts and facings to and from their names, and screen directions to facings. The
 * tables are indexed by the enum values, so their order has to follow Act and Side. The arithmetic
 * in sideTowards and drawnSide also rests on the order of Side, a ring in steps of 45 degrees.
 */
#include "battle/field/pose.hpp"

#include "rules/enum_names.hpp"

#include <cmath>
#include <numbers>

namespace dunmarrow {

namespace {

constexpr auto kActNames =
    std::to_array<std::string_view>({"", "go", "attack", "reload", "idle", "pause", "fly", "taxing", "repairs",
                                     "mutationin", "mutationout", "death", "super_attack", "muz"});
constexpr auto sides = std::to_array<std::string_view>({"nw", "w", "sw", "s", "se", "e", "ne", "n"});
constexpr int kSideCount = sides.size();

constexpr double kSlant = std::numbers::sqrt2 / 2;
constexpr std::array<Point, kSideCount> kDirections{
    {{0, -1}, {-kSlant, -kSlant}, {-1, 0}, {-kSlant, kSlant}, {0, 1}, {kSlant, kSlant}, {1, 0}, {kSlant, -kSlant}}};

} // namespace

std::string_view nameOf(Act act) {
    return enumName(kActNames, act);
}

std::string_view nameOf(Side side) {
    return enumName(sides, side);
}

std::optional<Act> actNamed(std::string_view name) {
    return enumByName<Act>(kActNames, name);
}

std::optional<Side> sideNamed(std::string_view name) {
    return enumByName<Side>(sides, name);
}

Side sideTowards(Point direction) {
    // With y pointing down and the arguments as x, y, the angle is 0 straight down and grows
    // towards the right.
    const double eighthsFromDown = std::atan2(direction.x, direction.y) / (std::numbers::pi / 4);
    // Adding a half before the floor rounds to the nearest facing. Right is 2 eighths, 4 + 2 = 6,
    // ne; straight up can come to 8, which the remainder wraps to nw.
    const int index = static_cast<int>(Side::se) + static_cast<int>(std::floor(eighthsFromDown + 0.5));
    return static_cast<Side>(index % kSideCount);
}

bool roughlyFaces(Side side, Point unitDirection) {
    const Point own = kDirections[static_cast<std::size_t>(side)];
    // For unit vectors this is the cosine of the angle between them, and kSlant is that of 45
    // degrees.
    return own.x * unitDirection.x + own.y * unitDirection.y >= kSlant;
}

Side drawnSide(Side side) {
    // For example ne, 6, is drawn as 8 - 6 = 2, sw.
    return isMirrored(side) ? static_cast<Side>(kSideCount - static_cast<int>(side)) : side;
}

} // namespace dunmarrow
