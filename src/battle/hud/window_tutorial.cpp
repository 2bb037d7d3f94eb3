/*
 * Shows one step of a lesson as a panel with the advisor's face, a text and a counter, and hands
 * finished touches to the callback it was given. It knows nothing of the lesson's rules: its owner
 * reads step, calls setStepNext and fills the counter. Each new step or screen size builds all the
 * children again, while place alone moves the panel when the bottom row changes.
 */
#include "battle/hud/window_tutorial.hpp"

#include "battle/hud/bars.hpp"
#include "engine/strings.hpp"
#include "kit/legend.hpp"
#include "kit/rich_text.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

// In points.
constexpr Size kPanel{310, 96};
constexpr double kScreenMargin = 2;
constexpr double kTextWidth = 226;
constexpr double kTextRoom = 64;
constexpr double kTextMiddle = 42;

} // namespace

windowTutorial::windowTutorial(Game& game, int set, const IconBar& bottomRow, std::function<void()> onTap)
    : Group(game.stage), game_(game), bottomRow_(bottomRow), _set(set) {
    // Needed before anything else uses the panel, since setCounter writes through dtxt, which is
    // set only here.
    rebuild();
    onTouch([this, _act = std::move(onTap)](const TouchEvent& event) {
        if (debugMark_) debugMark_->setPosition(contentToLocal(event.position()));
        if (event.phase == TouchPhase::ended) _act();
        return false;
    });
}

// The rebuild leaves the counter empty, so a count has to be set after the step and not before.
void windowTutorial::setStepNext() {
    ++_step;
    rebuild();
}

void windowTutorial::setCounter(int count, int goal) {
    dtxt->setText(fmt::format("{}/{}", count, goal));
}

void windowTutorial::place() {
    const BuildSwitches& options = game_.options;
    const double sg = game_.scaleGraphics;
    const double left = game_.W - (kPanel.w + kScreenMargin + options.options_save_border_w) * sg;
    double bottom = game_.H - (kScreenMargin + options.options_save_border_h) * sg;
    // With sg 1, no border and a screen 1000 by 600, left is 688 and the panel's top is at 502. If
    // the row reaches past 688, stands at y 590 and has icons of 60, bottom becomes 528 and the
    // top 432.
    if (bottomRow_.right() > left) bottom = bottomRow_.y - barIconSize(game_) - kScreenMargin * sg;
    setPosition({left, bottom - kPanel.h * sg});
}

void windowTutorial::rebuild() {
    const BuildSwitches& options = game_.options;
    const double sg = game_.scaleGraphics;
    const double w = kPanel.w * sg;
    const double h = kPanel.h * sg;
    place();

    // From here until it is set again below, dtxt points to a text that has been removed and must
    // not be used.
    removeChildren();
    addWindowBody(game_, *this, w, h).alpha = 0.7;
    addImage("image/face_1.png", {w - 5 * sg, h / 2}, sg / 2).anchorX = 1;
    if (options.options_console) addImage(consoleButtonPath(game_, "green"), {16 * sg, h - 16 * sg}, sg / 4);

    // The key is made of lesson and step: the third step of lesson 2 is game_tutorial_2_3.
    std::string text = game_.get_txt(fmt::format("game_tutorial_{}_{}", _set, _step));
    if (options.options_console) text = replaceAll(text, "Tap", "Press");
    auto& words =
        add<korviText>(game_, text, TextBlock{.width = kTextWidth * sg, .size = 12 * sg, .maxHeight = kTextRoom * sg});
    // Shifts the text by its own middle, so that short and long texts alike are centred 42 points
    // below the panel's top.
    words.setPosition({11 * sg, kTextMiddle * sg - words.middle()});

    dtxt = &addText("", {120 * sg, h - 16 * sg}, fontMain, 14 * sg);
    if (options.options_debug) debugMark_ = addCircle({}, 4 * sg, kWhite.withAlpha(0.5));
}

} // namespace dunmarrow
