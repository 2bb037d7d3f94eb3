#pragma once

#include "engine/stage.hpp"

#include <deque>

namespace dunmarrow {

// The platform's own dialogs, drawn on the host's stage above the game, one at a time. They are worked by
// touch, or by the direction keys and A; "back" and B choose the last button.
class Dialogs : Owner {
public:
    struct Request {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(std::size_t button)> onChoice{};
        std::string picture{}; // a resource to show above the message, or empty
    };

    explicit Dialogs(Stage& stage);

    void show(Request request);

    // While one is, the game is to get no new input.
    bool isOpen() const { return !queue_.empty(); }

private:
    void build();
    void addButton(Group& panel, std::size_t index, Point at, Size size, double unit);
    void pressKey(const KeyEvent& event);
    void focus(std::size_t index);
    void choose(std::size_t index);

    Stage& stage_;
    std::deque<Request> queue_;
    Ref<Group> view_;
    std::vector<Rect*> plates_;
    std::size_t focused_ = 0;
    bool pressed_ = false; // a release counts only when the press was made on this dialog
};

} // namespace dunmarrow
