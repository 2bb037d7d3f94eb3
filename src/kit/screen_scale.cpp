/*
 * Derives the layout unit and the battle zoom from the screen's size, the build and the pixel
 * density. `init` sets the measures, and the other two methods build on what it left.
 */
#include "kit/screen_scale.hpp"

#include "rules/build_switches.hpp"

#include <array>
#include <cmath>

namespace dunmarrow {

namespace {

constexpr int kDense = 480; // dots per inch
constexpr int kVeryDense = 640;

// The steps are tried from the largest down and the first that fits wins: a short side of 1080
// gives 3, and below 450 the unit is 1. From 1600 on the width decides: 2560 gives floor(10.24) /
// 2 = 5.
double unitFor(Size screen) {
    struct Step {
        double shortSide;
        double unit;
    };
    constexpr std::array<Step, 7> kSteps{
        {{1500, 4}, {1100, 3.5}, {1000, 3}, {800, 2.5}, {600, 2}, {480, 1.6}, {450, 1.5}}};
    const double shortSide = std::min(screen.w, screen.h);
    if (shortSide >= 1600) return std::floor(screen.w / 250) / 2;
    for (const Step& step : kSteps)
        if (shortSide >= step.shortSide) return step.unit;
    return 1;
}

double amazonBarHeight(double screenHeight) {
    return screenHeight == 1200 ? 40 : screenHeight == 800 ? 30 : 20;
}

double zoomFor(double height) {
    // An exact match, tested first because the ranges below would give 540 a zoom of 1.
    if (height == 540) return 0.8;
    if (height > 1500) return 2.25;
    if (height > 1070) return 1.5;
    if (height > 670) return 1.1;
    if (height > 480) return 1;
    return height > 400 ? 0.75 : 0.5;
}

} // namespace

void korviScale::init(Size content, const BuildSwitches& options) {
    W = content.w;
    H = content.h;
    // Taken from the full content size, before the bar's height comes off `H`.
    scaleGraphics = unitFor(content) * scaleDevice;
    if (options.optionsBuild == Build::amazon) H -= amazonBarHeight(H);
}

void korviScale::overrideForDensity(std::optional<int> dotsPerInch) {
    // An unknown density compares as less than any number, so it leaves the unit as it is.
    if (dotsPerInch >= kVeryDense)
        scaleGraphics = 5;
    else if (dotsPerInch >= kDense)
        scaleGraphics = 3.5;
}

// Console sizes come first, then density, and only then the height, which `init` may have reduced.
double korviScale::game(const BuildSwitches& options, std::optional<int> dotsPerInch) const {
    const double shortSide = std::min(W, H);
    if (options.options_console && shortSide == 720) return 1;
    if (options.options_console && shortSide == 1080) return 1.5;
    if (dotsPerInch >= kVeryDense) return 1.75;
    if (dotsPerInch >= kDense) return 1.5;
    return zoomFor(H);
}

} // namespace dunmarrow
