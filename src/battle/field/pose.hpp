#pragma once

#include "engine/basics.hpp"

#include <optional>
#include <string_view>

namespace dunmarrow {

// The state of a unit, which with its facing also names its animation. A new hero has none, and waits.
enum class Act {
    none,
    go,
    attack,
    reload,
    idle,
    pause,
    fly,
    taxing,
    repairs,
    mutationin,  // a hidden unit shows itself
    mutationout, // it hides, and stays hidden
    death,
    super_attack, // these two are animations only
    muz,
};

// The eight isometric facings, anticlockwise on the screen from straight up: left is sw, down se, right ne.
enum class Side { nw, w, sw, s, se, e, ne, n };

std::string_view nameOf(Act act);
std::string_view nameOf(Side side);
std::optional<Act> actNamed(std::string_view name);
std::optional<Side> sideNamed(std::string_view name);

Side sideTowards(Point direction);
// True while a direction lies no farther from the side's own than its two neighbours do.
bool roughlyFaces(Side side, Point unitDirection);

// Sheets draw five sides; the three that look right are their mirror images.
constexpr bool isMirrored(Side side) {
    return side > Side::se;
}
Side drawnSide(Side side);

} // namespace dunmarrow
