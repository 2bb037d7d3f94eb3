/*
 * Shows and hides a full-screen loading cover. `opening_` decides everything: it is filled while
 * the cover is up, owns the time-out and the key listener, and makes repeated shows or hides
 * harmless. If the time-out fires first, `showError` rewrites the text and lets a key or a tap
 * call `hide_loading`.
 */
#include "kit/loading.hpp"

#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kFadeInTime = 500;
constexpr Millis kFadeOutTime = 300;

} // namespace

void korviLoading::show_loading(Millis timeOut) {
    if (opening_) return;
    opening_.emplace();
    const double sg = shell_.scaleGraphics;
    loading_wnd_ = shell_.stage.root().addGroup();
    addVeil(*loading_wnd_);
    dtxt_ = loading_wnd_->addText(shell_.get_txt("loading"), {shell_.W / 2, shell_.H - 40 * sg}, fontMain, 24 * sg);
    fadeIn(*loading_wnd_, kFadeInTime, Easing::inQuad);
    if (timeOut > 0) shell_.stage.after(*opening_, timeOut, [this] { showError(); });
}

void korviLoading::hide_loading() {
    if (!opening_) return;
    // Emptied before the fade ends, so a new cover may open while the old one is still fading.
    opening_.reset();
    // A fade-in still under way would otherwise compete with the fade-out for the same alpha.
    loading_wnd_->cancelTweens();
    loading_wnd_->fadeOutAndRemove(kFadeOutTime, Easing::inQuad);
}

void korviLoading::loading_set_text(const std::string& text) {
    if (opening_) dtxt_->setText(text);
}

void korviLoading::showError() {
    const double sg = shell_.scaleGraphics;
    dtxt_->setText(shell_.get_txt("error"));
    const char* wayOut = shell_.options.options_console ? "press_any_to_continue" : "tap_to_close";
    // Sits 20 points below the first text, which stays in place.
    loading_wnd_->addText(shell_.get_txt(wayOut), {shell_.W / 2, shell_.H - 20 * sg}, fontMain, 12 * sg);

    shell_.stage.key.connect(*opening_, [this](const KeyEvent& event) {
        if (event.isDown()) hide_loading();
    });
    // The tap that dismisses the notice must not buy anything beneath it.
    loading_wnd_->onTouch(
        [dismiss = whileAlive(*opening_, [this] { hide_loading(); })](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::ended) dismiss();
            return true;
        });
}

} // namespace dunmarrow
