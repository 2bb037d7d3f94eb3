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

} // namespace

windowInstructions::windowInstructions(Shell& shell)
    : Group(shell.stage), w(shell.W - kSideMargins * shell.scaleGraphics), h(kHeight * shell.scaleGraphics) {
    const double sg = shell.scaleGraphics;
    addStoneWall(addWindowBody(shell, *this, w, h));
    addText(shell.get_txt("instructions"), {w / 2, kTitleTop * sg}, fontMain, kTitleSize * sg);
    addText(shell.get_txt("city") + " 1/1", {w / 2, kPageTop * sg}, fontMain, kPageSize * sg);

    onTouch([this, &shell](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) shell.removeHint();
        if (event.phase == TouchPhase::ended) removeSelf();
        return true;
    });
}

void show_instructions(Shell& shell) {
    auto& window = shell.stage.root().add<windowInstructions>(shell);
    window.setPosition(shell.centre() - Point{window.w, window.h} / 2);
}

} // namespace dunmarrow
