/*
 * Builds and runs a modal question or message. `show_wnd_question` replaces the host's open window
 * and registers the new one in `_msg_mc`. Taps on the buttons, like `act_a` and `act_b` called
 * from outside, meet in `answer`, which checks that registration, closes the window and runs the
 * chosen action. An empty `onOk_` is what turns a question into a message.
 */
#include "kit/question.hpp"

#include "kit/button.hpp"
#include "kit/legend.hpp"
#include "kit/rich_text.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

using Action = std::function<void()>;

// In points.
constexpr double kWidth = 230;
constexpr double kTextWidth = 210;
constexpr double kTextSize = 14;
constexpr double kLineRoom = 20;
constexpr double kParagraphRoom = 48;
constexpr double kTitleTop = 16;
constexpr double kTitleSize = 16;
constexpr double kLinesTop = 24;
constexpr double kBareHeight = 70;
constexpr double kHeightPerLine = 16;
constexpr double kButtonRoom = 38;        // under the last line
constexpr double kHighestButtonRise = 24; // keeps the buttons of a tall window off its last line
constexpr double kPadButtonRise = 28;
constexpr double kCaptionRise = 13;
constexpr double kCaptionSize = 10;

// Counted in bytes, so text in multi-byte characters reaches it with fewer letters.
constexpr std::size_t kLongestPlainLine = 30; // bytes
constexpr double kButtonLevel = 0.87;         // of the height
constexpr Millis kFadeTime = 300;

class QuestionWindow : public Modal {
public:
    QuestionWindow(Shell& shell, ModalHost& host, const std::vector<std::string>& lines, Action onOk, Action onCancel)
        : Modal(shell.stage), shell_(shell), host_(host), onOk_(std::move(onOk)), onCancel_(std::move(onCancel)) {
        const double sg = shell.scaleGraphics;
        // Must be set before `addLines`, which centres the words by it.
        w = kWidth * sg;
        // The larger of two estimates. A title and two short lines give max(70 + 48, 64 + 38) =
        // 118 points; with two paragraphs of several lines instead, 120 + 38 = 158 wins.
        h = std::max(kBareHeight + kHeightPerLine * static_cast<double>(lines.size()), addLines(lines) + kButtonRoom) *
            sg;
        // Its size depends on the lines, so it is added after them and then sent behind.
        addWindowBody(shell, *this, w, h).toBack();

        addAnswer("ok", "green", onOk_ ? w / 3 : w / 2, [this] { act_a(); });
        if (onOk_) addAnswer("cancel", "red", 2 * w / 3, [this] { act_b(); });

        // Behind the buttons, so that they hear a touch before it stops here.
        onTouch([this](const TouchEvent& event) {
            // Also clears the hint when a touch ends on the window away from its buttons.
            if (!event.isDown()) shell_.removeHint();
            return true;
        });
    }

    bool isQuestion() const override { return true; }
    // On a message the action is empty, and this merely closes the window.
    void act_a() override { answer(onOk_); }
    void act_b() override {
        // A message has no cancel button, so this does nothing there.
        if (onOk_) answer(onCancel_);
    }

private:
    // Gives the y below the last line, in points.
    double addLines(const std::vector<std::string>& lines) {
        const double sg = shell_.scaleGraphics;
        if (!lines.empty())
            addText(lines.front(), {w / 2, kTitleTop * sg}, fontMain, kTitleSize * sg).shrinkToFit(kTextWidth * sg);
        double top = kLinesTop;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // Short lines stay single and shrink to the width, while longer ones wrap and may
            // shrink to the paragraph's height.
            if (lines[i].size() > kLongestPlainLine) {
                const TextBlock block{
                    .width = kTextWidth * sg, .size = kTextSize * sg, .maxHeight = kParagraphRoom * sg};
                auto& text = add<korviText>(shell_, lines[i], block);
                // A long line that still fits in one row takes no more room than a short one.
                const double room = text.lineCount() > 1 ? kParagraphRoom : kLineRoom;
                // Subtracting the block's own middle centres it in its room, however many rows it
                // has.
                text.setPosition({(w - block.width) / 2, (top + room / 2) * sg - text.middle()});
                top += room;
            } else {
                addText(lines[i], {w / 2, (top + kLineRoom / 2) * sg}, fontMain, kTextSize * sg)
                    .shrinkToFit(kTextWidth * sg);
                top += kLineRoom;
            }
        }
        return top;
    }

    void addAnswer(const std::string& key, std::string_view padButton, double x, const Action& action) {
        const double sg = shell_.scaleGraphics;
        const std::string caption = shell_.get_txt(key);
        if (shell_.options.options_console) {
            const Point at{x, h - kPadButtonRise * sg};
            addButton(shell_, *this, consoleButtonPath(shell_, padButton), at, sg / 3, caption, action);
            addText(caption, {x, h - kCaptionRise * sg}, fontMain, kCaptionSize * sg);
        } else {
            // At scale 1 a window 118 high puts the buttons at 102.66, by the share of the height.
            // One 200 high puts them at 176, since 174 would be nearer the last line.
            const Point at{x, std::max(kButtonLevel * h, h - kHighestButtonRise * sg)};
            addButton(shell_, *this, "image/button/" + key + ".png", at, sg / 2, caption, action);
        }
    }

    // A window that is no longer its host's is fading away, and answers nothing.
    void answer(const Action& action) {
        if (host_._msg_mc != this) return;
        // Released before the action runs, so the action can open another question on the same
        // host, and a second answer during the fade is ignored.
        host_._msg_mc = nullptr;
        fadeOutAndRemove(kFadeTime, Easing::inQuad);
        if (action) action();
    }

    Shell& shell_;
    ModalHost& host_;
    Action onOk_;
    Action onCancel_;
};

} // namespace

Modal& show_wnd_question(Shell& shell, ModalHost& parent, const std::vector<std::string>& lines, Action onOk,
                         Action onCancel) {
    // The replaced window goes at once, without a fade, and neither of its actions runs.
    if (parent._msg_bol()) parent._msg_mc->removeSelf();
    Modal& window = parent.add<QuestionWindow>(shell, parent, lines, std::move(onOk), std::move(onCancel));
    // The window's origin is its top left corner, hence the shift by half its size.
    window.setPosition(parent.contentToLocal(shell.centre()) - Point{window.w, window.h} / 2);
    parent._msg_mc = window;
    return window;
}

} // namespace dunmarrow
