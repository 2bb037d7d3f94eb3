/*
 * Draws a bar over its wearer, keeps it for a while and then fades it. show() builds the nodes
 * once and reuses them, and each call starts the time anew; turn() must be called regularly for
 * the bar to fade.
 */
#include "battle/field/status_bar.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

namespace {
constexpr double kThickness = 4;
constexpr Millis kShowTime = 2000;
// A full fade takes 500 milliseconds.
constexpr double kFadePerMs = 0.002;
constexpr Color kBackColor{0.24, 0.23, 0.25};
} // namespace

void StatusBar::show(Group& wearer, Point centre, double width, double fraction, Color color) {
    if (!group_) {
        group_ = &wearer.addGroup();
        back_ = &group_->addRect({}, {0, kThickness}, kBackColor);
        fill_ = &group_->addRect({}, {0, kThickness});
        // Anchored at its left end, so that a change of width moves only the right end.
        fill_->anchorX = 0;
    }
    shown_ = true;
    // Nodes added to the wearer since then would cover the bar.
    if (wearer.children().back().get() != group_) group_->toFront();
    group_->setPosition(centre);
    group_->xScale = wearer.xScale; // so that a mirrored wearer's bar still fills from the left
    group_->alpha = 1;
    back_->w = width;
    // A width of 40 and a fraction of 0.25 give a fill from -20 to -10.
    fill_->x = -width / 2;
    fill_->w = width * std::max(fraction, 0.0);
    fill_->fill = color;
    hideTime_ = wearer.stage().now() + kShowTime;
}

void StatusBar::hide() {
    shown_ = false;
    if (group_) group_->alpha = 0;
}

void StatusBar::turn(Millis dt) {
    // `shown_` is set only once the group exists, so the test also guards the pointer.
    if (!shown_ || group_->stage().now() <= hideTime_) return;
    group_->alpha -= kFadePerMs * dt;
    if (group_->alpha <= 0) hide();
}

} // namespace dunmarrow
