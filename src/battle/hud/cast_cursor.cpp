/*
 * Draws the aiming circle of a spell and, in tar, tells the controls whether one is being aimed.
 * hide empties tar at once, while the picture still fades.
 */
#include "battle/hud/cast_cursor.hpp"

#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kRadius = 100;
constexpr double kFlatness = 1.5; // the ground is seen at a slant
constexpr Color kGlow{1, 0.9, 0.25};

} // namespace

CastCursor::CastCursor(Game& game)
    : Group(game.stage), game_(game), area_mc(addCircle({}, kRadius, kGlow.withAlpha(0.16))),
      mark_(addImage("image/spellsIco/cursor_magic.png")) {
    area_mc.stroke = kGlow.withAlpha(0.6);
    area_mc.strokeWidth = 5;
    area_mc.blend = Blend::add;
    alpha = 0;
}

void CastCursor::show(BarIcon& icon, Point at, double zoom) {
    tar = icon;
    setPosition(at);
    // Range 150 at zoom 0.5 gives xScale 0.75 and yScale 0.5, an ellipse reaching 75 sideways and
    // 50 up and down.
    area_mc.xScale = icon.range * zoom / kRadius;
    area_mc.yScale = area_mc.xScale / kFlatness;
    mark_.setScale(game_.scaleGraphics / 2);
    // A fade begun by hide would otherwise run against the new one.
    cancelTweens();
    fadeIn(*this, 2 * CONST_RELEASE_TIME);
}

void CastCursor::hide() {
    tar = nullptr;
    cancelTweens();
    tween({.time = 100, .alpha = 0});
}

} // namespace dunmarrow
