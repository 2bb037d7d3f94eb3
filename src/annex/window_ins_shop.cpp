/*
 * Places every product picture once on a single wide group and shows a page by sliding that group
 * sideways.
 */
#include "annex/window_ins_shop.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kTurnTime = 300;
constexpr double kExhibitScale = 0.85;

struct Exhibit {
    int page;
    double x; // in points from the page's centre
    const char* picture;
};

constexpr Exhibit kExhibits[] = {
    {1, 0, "image/button/btnBuyBomb.png"},   {2, 0, "image/button/btnBuyFreeze.png"},
    {3, 0, "image/button/btnBuyRegen.png"},  {4, -60, "image/button/btnBuySkill.png"},
    {4, 60, "image/button/btnBuyReset.png"},
};

} // namespace

windowInsShop::windowInsShop(Shell& shell) : Group(shell.stage), pageWidth_(shell.W), pages_(addGroup()) {
    const double sg = shell.scaleGraphics;
    for (const Exhibit& exhibit : kExhibits)
        pages_.addImage(exhibit.picture, {pageWidth_ * (exhibit.page - 1) + exhibit.x * sg, 0}, kExhibitScale * sg);
}

void windowInsShop::setPage(int page) {
    // Drops a slide still under way, so that two do not pull at the same x; the new one starts
    // from wherever the pages stand.
    pages_.cancelTweens();
    // With a width of 480, page 3 lies at 960, and sliding to -960 brings it to the origin.
    pages_.tween({.time = kTurnTime, .easing = Easing::outQuad, .x = -pageWidth_ * (page - 1)});
}

} // namespace dunmarrow
