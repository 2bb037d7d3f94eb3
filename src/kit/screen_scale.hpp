#pragma once

#include "engine/basics.hpp"

#include <optional>

namespace dunmarrow {

struct BuildSwitches;

// The screen's measures. Layouts are written in points, each `scaleGraphics` screen units long.
struct korviScale {
    double W = 0;
    double H = 0;
    double scaleGraphics = 1;
    static constexpr double scaleDevice = 1;

    Point centre() const { return {W / 2, H / 2}; }

    void init(Size content, const BuildSwitches& options);
    // Raises the unit on dense screens, until the next `init`.
    void overrideForDensity(std::optional<int> dotsPerInch);
    // The battle field's zoom.
    double game(const BuildSwitches& options, std::optional<int> dotsPerInch) const;
};

} // namespace dunmarrow
