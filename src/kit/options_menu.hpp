#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// A pop-out menu of round buttons: a toggle at the origin, a column that fades in and out of it, and a row of
// further buttons to its right. It hears every touch that nothing has handled. Captions are text keys.
class korviOptions : public Group {
public:
    using Action = std::function<void()>;
    enum class Direction { up = 1, down = -1 };

    // How a switch looks in one of its states.
    struct State {
        std::string caption;
        std::string def;
        std::string over;
    };

    // The states of a switch in which each shows the other's picture while it is touched.
    static std::vector<State> twoStates(const std::string& firstCaption, const std::string& firstImage,
                                        const std::string& secondCaption, const std::string& secondImage);

    korviOptions(Shell& shell, const std::string& caption, const std::string& closedImage, const std::string& openImage,
                 Direction direction, double firstOffset);

    void addButton(const std::string& caption, const std::string& image, Action callback);
    // `valuecheck` gives the state to show, from 0; it is asked again after each tap.
    void addSwitch(std::vector<State> states, Action after, std::function<int()> valuecheck);
    void addExtButton(const std::string& caption, const std::string& image, Action callback);
    void addExtSwitch(std::vector<State> states, Action after, std::function<int()> valuecheck);

    // The switches that the title menu and the pause menu share.
    void addSoundSwitch();
    void addMusicSwitch();

    // Opens or closes the column, and then runs the action given to `setAct`.
    void toggle();
    void close();
    bool getOpened() const { return opened_; }
    void setAct(Action action) { callback_ = std::move(action); }
    // Stops listening.
    void stop() { listener_.cancel(); }

private:
    class Item;

    void addItem(std::vector<State> states, Action callback, std::function<int()> valuecheck, bool inRow);
    double get_size() const;
    void fadeColumn();
    void addBackdrop();
    void touched(const TouchEvent& event);

    Shell& shell_;
    std::vector<Item*> items_;
    Ref<Rect> backdrop_;
    Subscription listener_;
    Action callback_;
    Direction direction_;
    double firstOffset_;
    int rowItems_ = 0;
    bool opened_ = false;
};

} // namespace dunmarrow
