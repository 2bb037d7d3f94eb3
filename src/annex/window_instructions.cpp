/*
 * Builds a window with a stone wall, a drawn skyline and two lines of text, and places it in the
 * middle of the stage's root. The window belongs to the stage and removes itself when a touch on
 * it ends, so its opener keeps nothing.
 */
#include "annex/window_instructions.hpp"

#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr double kSideMargins = 40;
constexpr double kHeight = 260;
constexpr double kTitleTop = 20;
constexpr double kTitleSize = 20;
constexpr double kPageTop = 50;
constexpr double kPageSize = 18;

// The page's picture: the city's buildings in a crescent, the far ones first. Places are in points from the middle
// of the bottom edge, in a window this wide.
constexpr double kSkylineWidth = 600;
struct Landmark {
    const char* type;
    Point foot;
    double scale;
};
// Drawn in this order, so nearer buildings overlap farther ones. Heights are negative because y
// grows downwards from the bottom edge: -62 is 62 points above it.
constexpr Landmark kSkyline[] = {
    {"wizard_guild", {-112, -62}, 0.62}, {"ranger_guild", {112, -62}, 0.62}, {"warrior_guild", {-218, -48}, 0.6},
    {"library", {218, -48}, 0.6},        {"castle", {0, -22}, 0.85},         {"blacksmith", {-150, -12}, 0.55},
    {"market", {150, -12}, 0.55},
};

void addSkyline(Group& window, Point foot, double scale) {
    constexpr double kArtCentre = 0.45; // the pictures' right edge is only shadow
    Group& skyline = window.addGroup(foot);
    skyline.setScale(scale);
    // A vertical anchor of 1 stands each picture on its foot, so a change of scale does not lift
    // it off the ground.
    for (const auto& [type, at, size] : kSkyline)
        skyline.addImage(std::string("image/buildings/") + type + ".png", at, size).setAnchor(kArtCentre, 1);
}

} // namespace

windowInstructions::windowInstructions(Shell& shell)
    : Group(shell.stage), w(shell.W - kSideMargins * shell.scaleGraphics), h(kHeight * shell.scaleGraphics) {
    const double sg = shell.scaleGraphics;
    addStoneWall(addWindowBody(shell, *this, w, h));
    // Narrow windows shrink the skyline below the usual scale: with W 480 and a scale of 1 the
    // window is 440 wide, and 440 / 600 gives about 0.73.
    addSkyline(*this, {w / 2, h}, std::min(sg, w / kSkylineWidth));
    addText(shell.get_txt("instructions"), {w / 2, kTitleTop * sg}, fontMain, kTitleSize * sg);
    addText(shell.get_txt("city") + " 1/1", {w / 2, kPageTop * sg}, fontMain, kPageSize * sg);

    // Answers true for each phase, so the window claims touches that it does not act on. The shell
    // is held by reference and must outlive the window.
    onTouch([this, &shell](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) shell.removeHint();
        if (event.phase == TouchPhase::ended) removeSelf();
        return true;
    });
}

void show_instructions(Shell& shell) {
    auto& window = shell.stage.root().add<windowInstructions>(shell);
    // The origin is a corner, so half the size is taken off: on a 480 by 320 screen at a scale of
    // 1 it lands at (20, 30).
    window.setPosition(shell.centre() - Point{window.w, window.h} / 2);
}

} // namespace dunmarrow
