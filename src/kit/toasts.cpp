/*
 * Notices stack up in rows, wait out their time and fade. show_msg adds a toast and starts the
 * per-frame step, which counts down, fades, drops the removed ones and lays the rows out again.
 * Once the list is empty step cancels its own subscription, and the next show_msg starts it
 * afresh.
 */
#include "kit/toasts.hpp"

#include "engine/log.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kLife = 6000;
constexpr Millis kLifePerEarlierToast = 500;
constexpr Millis kFadeTime = 1500;
constexpr double kAside = 0.25; // of the screen's width

// Rows keep their height at any scale, until the letters would outgrow it.
double rowHeight(double scaleGraphics) {
    return 32 * std::max(1.0, scaleGraphics / 3);
}

} // namespace

korviMsgs::korviMsgs(Shell& shell) : Group(shell.stage), shell_(shell) {
    logLine("korviMsgs 1.71");
}

void korviMsgs::show_msg(const std::string& text) {
    // An older notice with the same text starts to fade on the next step, at double speed, so it
    // is gone in 750 ms instead of 1500.
    for (Toast& toast : toasts_)
        if (toast.text == text) toast.ttl = -1, toast.aspeed *= 2;

    const double sg = shell_.scaleGraphics;
    Group& mc = addGroup();
    Text& words = mc.addText(text, {}, fontMain, 10 * sg);
    words.shrinkToFit(shell_.W - 8 * sg);
    mc.addRoundedRect({}, {words.width() + 6 * sg, rowHeight(sg) - 1}, 4 * sg, kBlack.withAlpha(0.8)).toBack();

    toasts_.push_back({&mc, text, kLife + kLifePerEarlierToast * static_cast<double>(toasts_.size())});
    layOut();
    if (!stepper_.active()) stepper_ = onFrame([this](Millis dt) { step(dt); });
}

void korviMsgs::step(Millis dt) {
    for (Toast& toast : toasts_) {
        toast.ttl -= dt;
        if (toast.ttl < 0) toast.mc->alpha -= dt * toast.aspeed / kFadeTime;
        if (toast.mc->alpha <= 0) toast.mc->removeSelf();
    }
    std::erase_if(toasts_, [](const Toast& toast) { return !toast.mc->alive(); });
    layOut();
    if (toasts_.empty()) stepper_.cancel();
}

void korviMsgs::layOut() {
    setPosition({shell_.W * (asideFor_ ? kAside : 0.5), 20 * shell_.scaleGraphics});
    int row = 0;
    // A toast is centred on the stack's x unless that would push it off the left side: at x 100 a
    // width of 260 moves it right by 130 - 100 = 30.
    for (const Toast& toast : toasts_)
        toast.mc->setPosition({std::max(toast.mc->width() / 2 - x, 0.0), rowHeight(shell_.scaleGraphics) * row++});
}

} // namespace dunmarrow
