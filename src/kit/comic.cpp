/*
 * Plays a comic frame by frame. Taps and keys lead to advance(), which shows the next frame if its
 * picture exists, turns the page when the frames have run out, and closes when a page has none.
 * turnPage() fades the old frames and then goes on to the next page or closes.
 */
#include "kit/comic.hpp"

#include "kit/pointer.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr Millis kFrameFadeIn = 500;
constexpr Millis kPageFade = 300;
constexpr Millis kPageFadePerFrame = 200;

} // namespace

std::string comicFramePath(std::string_view folder, int page, int frame) {
    return fmt::format("{}/{}_{}.png", folder, page, frame);
}

korviComix::korviComix(Shell& shell, std::string folder, int firstPage, int pageCount, std::function<void()> onClose)
    : Group(shell.stage), shell_(shell), folder_(std::move(folder)), onClose_(std::move(onClose)), layer_(addGroup()),
      page_(firstPage), pagesLeft_(pageCount) {
    const double sg = shell.scaleGraphics;
    const Point underTheFrames{shell.W / 2, (shell.H + areaHeight()) / 2 + 8 * sg};
    addRoundedRect(underTheFrames, {60 * sg, 15 * sg}, 4 * sg, kBlack);
    counter_ = addText({}, underTheFrames, fontMain, 12 * sg);
    counter_->shrinkToFit(56 * sg);

    shell.stage.onTouch(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) advance();
        return false;
    });
    onKey([this](const KeyEvent& event) {
        // Keys act on release, so one press makes one step.
        if (event.isDown() || isButtonX(event.key)) return;
        if (isButtonB(event.key))
            close();
        else
            advance();
    });
    // Shows the first frame. If its picture is missing, onClose already runs inside this
    // constructor.
    advance();
}

double korviComix::areaHeight() const {
    return shell_.H - (40 + 1.25 * shell_.options.options_save_border_h) * shell_.scaleGraphics;
}

void korviComix::advance() {
    // During the last page's fade pagesLeft_ is 0, so a tap then does nothing and the timer closes
    // the comic.
    if (dead_ || pagesLeft_ <= 0) return;
    const bool allRevealed = shell_.progress.comix_get_max() == kStoryPages;
    counter_->setText(
        fmt::format("{} {}/{}", shell_.get_txt("page"), page_, allRevealed ? std::to_string(kStoryPages) : "?"));

    const std::string path = comicFramePath(folder_, page_, static_cast<int>(frames_.size()) + 1);
    if (stage().pictures.exists(path))
        showFrame(path);
    else if (frames_.empty())
        close();
    else
        turnPage();
}

void korviComix::showFrame(const std::string& path) {
    Image& frame = layer_.addImage(path, shell_.centre());
    // The smaller ratio fits the whole frame into the area with its proportions kept.
    if (frame.picture()) frame.setScale(std::min(shell_.W / frame.width(), areaHeight() / frame.height()));
    fadeIn(frame, kFrameFadeIn);
    frames_.emplace_back(frame);
}

// The older frames vanish first.
void korviComix::turnPage() {
    Millis time = kPageFade;
    // Emptying frames_ makes the next page start from frame 1. Three frames fade over 500, 700 and
    // 900 ms, and the next step waits for the 900.
    for (const Ref<Image>& frame : std::exchange(frames_, {})) {
        time += kPageFadePerFrame;
        frame->cancelTweens();
        frame->fadeOutAndRemove(time);
    }
    ++page_;
    if (--pagesLeft_ > 0)
        after(time, [this] { advance(); });
    else
        after(time, [this] { close(); });
}

void korviComix::close() {
    // Marked dead before the call, so that a second close cannot call back again.
    if (!std::exchange(dead_, true) && onClose_) onClose_();
}

} // namespace dunmarrow
