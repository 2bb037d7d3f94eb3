/*
 * Keeps the map layer's zoom and place within limits and lays the floor at the same position. The
 * direct scroll and the timed glide both take their x from clampedX, so neither runs past the
 * field's ends.
 */
#include "battle/field/camera.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {
constexpr double kLeastZoom = 0.1;
constexpr double kGreatestZoom = 4;
constexpr double kTop = -50; // where the field's top edge stands, before the zoom
constexpr double kTopInEditor = 130;
constexpr Millis kGlideTime = 400;
} // namespace

Camera::Camera(Shell& game, Group& game_mc, Group& floor_mc, double map_w)
    : game_(game), map_(game_mc), floor_(floor_mc), fieldWidth_(map_w) {}

void Camera::scrollBy(double dx) {
    // A shift of less than one unit lets a running glide go on.
    if (std::abs(dx) >= 1)
        for (const Subscription& tween : std::exchange(glide_, {}))
            tween.cancel();
    map_.x += dx;
    clampCamera();
}

void Camera::glideTo(double fieldX) {
    const Tween glide{.time = kGlideTime, .easing = Easing::outQuad, .x = clampedX(game_.W / 2 - fieldX * zoom())};
    for (const Subscription& tween : glide_)
        tween.cancel();
    glide_ = {map_.tween(glide), floor_.tween(glide)};
}

void Camera::clampCamera() {
    // The zoom comes first, because both coordinates below are worked out from it.
    map_.setScale(std::clamp(zoom(), kLeastZoom, kGreatestZoom));
    map_.setPosition({clampedX(map_.x), (game_.options.options_editor ? kTopInEditor : kTop) * zoom()});
    floor_.setPosition(map_.position());
}

// A field narrower than the screen stands in its middle.
double Camera::clampedX(double x) const {
    // On a screen 800 wide, a field of 1000 at zoom 1 leaves -200, so x stays between -200 and 0;
    // at zoom 0.5 it leaves 300 and x is 150.
    const double spare = game_.W - fieldWidth_ * zoom();
    return spare > 0 ? spare / 2 : std::clamp(x, spare, 0.0);
}

} // namespace dunmarrow
