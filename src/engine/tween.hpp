#pragma once

#include "engine/basics.hpp"

#include <functional>
#include <optional>

namespace dunmarrow {

enum class Easing { linear, inQuad, outQuad };

// Where a node's properties are to go, and how. They start from the values they have when the delay is over.
//     node.tween({.time = 300, .easing = Easing::inQuad, .alpha = 0, .onComplete = [] { ... }});
struct Tween {
    Millis time = 500;
    Millis delay = 0;
    Easing easing = Easing::linear;
    std::optional<double> x, y, xScale, yScale, rotation, alpha;
    std::function<void()> onComplete;
};

} // namespace dunmarrow
