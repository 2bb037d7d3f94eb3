/*
 * Shows one blink of the highlight and then fades the whole group out, a small change on each
 * frame. `go` makes the group opaque and orders a blink; `step` works that off and ends its own
 * subscription once the group is hidden.
 */
#include "kit/saving_icon.hpp"

#include "engine/log.hpp"

namespace dunmarrow {

namespace {

// For each frame.
constexpr double kBlinkFade = 0.03;
constexpr double kIconFade = 0.07;
constexpr int kHoldFrames = 5;

} // namespace

korviSavingIco::korviSavingIco(Stage& stage)
    : Group(stage), base_(addImage("gfx/saving1.png")), highlight_(addImage("gfx/saving2.png")) {
    logLine("korviSavingIco 1.0");
    highlight_.alpha = 0;
    isVisible = false;
}

void korviSavingIco::go(double scale) {
    setScale(scale);
    setPosition(Point{base_.width(), base_.height()} * scale / 2);
    toFront();
    isVisible = true;
    alpha = 1;
    blinkDue_ = true;
    // While a run is on, the same subscription goes on, and the ordered blink follows the current
    // one.
    if (!stepper_.active()) stepper_ = onFrame([this](Millis) { step(); });
}

// One branch runs per frame. From rest, the highlight lights up, fades in 34 frames (1 / 0.03),
// holds for 5, and the group fades in 15 (1 / 0.07).
void korviSavingIco::step() {
    if (highlight_.alpha > 0) {
        highlight_.alpha = std::max(0.0, highlight_.alpha - kBlinkFade);
    } else if (hold_ > 0) {
        --hold_;
    } else if (std::exchange(blinkDue_, false)) {
        highlight_.alpha = 1;
        hold_ = kHoldFrames;
    } else if (alpha > 0) {
        alpha = std::max(0.0, alpha - kIconFade);
    } else {
        isVisible = false;
        stepper_.cancel();
    }
}

} // namespace dunmarrow
