/*
 * Answers a touch in two steps: the hint when the finger goes down, the click and the action when
 * it lifts. Without an action, the button gives its hint and no click.
 */
#include "kit/button.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

korviButton::korviButton(Shell& shell, std::string_view image, std::string hint, std::function<void()> action)
    : Group(shell.stage), act(std::move(action)) {
    addImage(image);
    onTouch([this, &shell, hint = std::move(hint)](const TouchEvent& event) {
        if (event.isDown()) {
            shell.addHint(hint);
        } else if (const auto pressed = act; pressed && event.phase == TouchPhase::ended) {
            shell.sound_play("pack_click");
            pressed();
        }
        return false;
    });
}

korviButton& addButton(Shell& shell, Group& parent, std::string_view image, Point at, double scale, std::string hint,
                       std::function<void()> action) {
    korviButton& button = parent.add<korviButton>(shell, image, std::move(hint), std::move(action));
    button.setPosition(at);
    button.setScale(scale);
    return button;
}

} // namespace dunmarrow
