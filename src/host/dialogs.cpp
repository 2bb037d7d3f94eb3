/*
 * Shows message boxes one at a time over a stage. Requests wait in a queue whose front is the one
 * on screen, and build() draws it from scratch whenever the front or the stage's size changes.
 * Touches and keys move the focus between the buttons and finally choose one, which removes the
 * request, brings up the next and reports the button's index to the caller.
 */
#include "host/dialogs.hpp"

namespace dunmarrow {

namespace {

constexpr double kDesignHeight = 720;
constexpr double kPanelWidth = 620;
constexpr double kPadding = 28;
constexpr double kButtonHeight = 56;
constexpr double kWidestButton = 240;

constexpr Color kPanel = Color::fromBytes(38, 31, 27);
constexpr Color kGold = Color::fromBytes(232, 188, 92);
constexpr Color kButton = Color::fromBytes(74, 56, 40);
constexpr Color kFocusedButton = Color::fromBytes(136, 94, 44);

} // namespace

Dialogs::Dialogs(Stage& stage) : stage_(stage) {
    stage.key.connect(*this, [this](const KeyEvent& event) { pressKey(event); });
    // Positions and font sizes all derive from the stage's size, so a resize rebuilds the box,
    // which also puts the focus back on the first button.
    stage.resized.connect(*this, [this] { build(); });
}

void Dialogs::show(Request request) {
    // An open dialog always has a button, which the wrap-around in pressKey() relies on to avoid a
    // division by zero.
    if (request.buttons.empty()) request.buttons.emplace_back("OK");
    queue_.push_back(std::move(request));
    // With others ahead of it the request only waits; choose() builds it when its turn comes.
    if (queue_.size() == 1) build();
}

void Dialogs::build() {
    if (view_) view_->removeSelf();
    plates_.clear();
    pressed_ = false;
    if (queue_.empty()) return;

    const Request& request = queue_.front();
    const Size screen = stage_.size();
    // The tighter direction decides: 1280 by 720 gives 1, while 338 by 720 gives 0.5, because the
    // panel with its margins needs 676 across.
    const double unit = std::min(screen.h / kDesignHeight, screen.w / (kPanelWidth + 2 * kPadding));
    const double inner = (kPanelWidth - 2 * kPadding) * unit;
    const double padding = kPadding * unit;

    view_ = stage_.root().addGroup({screen.w / 2, screen.h / 2});
    view_->addRect({}, screen, kBlack.withAlpha(0.6));
    Group& panel = view_->addGroup();
    // Added first so that it lies behind the contents; its size is known only after they have been
    // laid out.
    Rect& back = panel.addRoundedRect({}, {}, 14 * unit, kPanel);
    Text& title = panel.addText(request.title, {0, padding}, fontNumbers, 40 * unit);
    title.shrinkToFit(inner);
    title.fill = kGold;
    double below = title.y + title.height() + padding / 2;
    // A picture that cannot be loaded is left out, and the message moves up into its place.
    if (const auto picture = request.picture.empty() ? nullptr : stage_.pictures.load(request.picture)) {
        Image& image = panel.add<Image>(picture);
        image.setScale(inner / image.width());
        image.anchorY = 0;
        image.y = below;
        below += image.contentHeight() + padding / 2;
    }
    Text& message = panel.addText(request.message, {0, below}, fontMain, 30 * unit);
    message.wrapAt(inner);

    const auto count = static_cast<double>(request.buttons.size());
    // Buttons share the inner width up to a limit. At unit 1 that width is 564: two buttons get a
    // pitch of 240 and sit at -120 and 120, three get 188 and sit at -188, 0 and 188.
    const double pitch = std::min(inner / count, kWidestButton * unit);
    const double row = message.y + message.height() + padding + kButtonHeight * unit / 2;
    for (std::size_t i = 0; i < request.buttons.size(); ++i)
        addButton(panel, i, {(static_cast<double>(i) - (count - 1) / 2) * pitch, row},
                  {pitch - padding / 2, kButtonHeight * unit}, unit);

    back.w = kPanelWidth * unit;
    back.h = row + kButtonHeight * unit / 2 + padding;
    back.stroke = kGold;
    back.strokeWidth = 2 * unit;
    back.anchorY = title.anchorY = message.anchorY = 0;
    // The group's origin is the middle of the screen, so moving the panel up by half its height
    // centres it.
    panel.y = -back.h / 2;
    focus(0);
}

void Dialogs::addButton(Group& panel, std::size_t index, Point at, Size size, double unit) {
    Rect& plate = panel.addRoundedRect(at, size, 8 * unit);
    plate.stroke = kGold;
    panel.addText(queue_.front().buttons[index], at, fontMain, 30 * unit).shrinkToFit(size.w - 16 * unit);
    plate.onTouch([this, index](const TouchEvent& event) {
        // A release counts only after a press that began on this dialog, so a finger already down
        // when it appeared cannot choose a button.
        pressed_ = pressed_ || event.phase == TouchPhase::began;
        focus(index);
        if (pressed_ && event.phase == TouchPhase::ended) choose(index);
        return true;
    });
    plates_.push_back(&plate);
}

void Dialogs::pressKey(const KeyEvent& event) {
    if (!isOpen()) return;
    if (event.isDown()) pressed_ = true;
    // Keys act on release, and only after some key went down since the dialog was built. Letting
    // go of the key that opened it, or that closed the one before, does nothing.
    if (event.isDown() || !pressed_) return;
    switch (event.key) {
    // The count is added first because the index is unsigned: from 0 of three, (0 + 3 - 1) % 3
    // gives 2.
    case Key::left: return focus((focused_ + plates_.size() - 1) % plates_.size());
    case Key::right: return focus((focused_ + 1) % plates_.size());
    case Key::buttonA:
    case Key::space:
    case Key::enter: return choose(focused_);
    case Key::buttonB:
    case Key::deleteBack:
    // Going back picks the last button, which is also the only one when there is just one.
    case Key::back: return choose(plates_.size() - 1);
    default: return;
    }
}

void Dialogs::focus(std::size_t index) {
    focused_ = index;
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        plates_[i]->fill = i == index ? kFocusedButton : kButton;
        plates_[i]->strokeWidth = i == index ? 2 : 0;
    }
}

void Dialogs::choose(std::size_t index) {
    // Taken out before pop_front() destroys the request. It is called last, when the queue and the
    // view are up to date, so it may itself call show().
    const auto onChoice = std::move(queue_.front().onChoice);
    queue_.pop_front();
    build();
    if (onChoice) onChoice(index);
}

} // namespace dunmarrow
