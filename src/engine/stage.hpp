#pragma once

#include "engine/group.hpp"
#include "engine/tweens.hpp"

namespace dunmarrow {

// The root of the scene graph with the frame clock and everything that runs on it. A host feeds it time and
// input, and draws what `forEachVisible` shows it.
class Stage {
public:
    Stage(Pictures& pictures, Fonts& fonts, Size size);
    ~Stage();

    Pictures& pictures;
    Fonts& fonts;

    Group& root() { return root_; }
    Size size() const { return size_; }
    Millis now() const { return now_; }

    // Every listener hears these. The host emits all but the first.
    Signal<Millis> enterFrame; // with the time since the last frame
    Signal<const KeyEvent&> key;
    Signal<const AxisEvent&> axis;
    Signal<SystemEvent> system;
    Signal<> resized;
    Signal<const TouchEvent&> touchDelivered; // after its listeners, whether or not one handled it

    // The application's touch listeners: they hear what no node has handled.
    Subscription onTouch(const Owner& owner, TouchListener listener);

    Subscription after(const Owner& owner, Millis delay, std::function<void()> action);

    // One frame: the clock, the timers, the tweens, the frame's listeners; then removed nodes are freed.
    void step(Millis dt);
    void touch(const TouchEvent& event);
    void resize(Size size);

    // Frees every node now. Whoever owns what the nodes refer to calls it before destroying that.
    void clear();

    // Visits what shows, from the bottom up, with its map to the screen and its opacity there.
    using Visitor = std::function<void(const Drawable& node, const Transform& toScreen, double alpha)>;
    void forEachVisible(const Visitor& visit) const;

    std::size_t countNodes() const;
    std::size_t countListeners() const;

private:
    friend class Node;

    struct Timer {
        Subscription subscription;
        Millis due;
        std::function<void()> action;
    };

    void findTouched(Node& node, Point inParent, std::vector<Node*>& touched);
    void freeRemoved();

    Size size_;
    Millis now_ = 0;
    Tweens tweens_;
    ActiveList<Timer> timers_;
    ActiveList<Node::TouchSlot> touchSlots_;
    Group root_;
    std::vector<std::unique_ptr<Node>> removed_;
};

} // namespace dunmarrow
