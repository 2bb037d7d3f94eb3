#pragma once

#include "engine/events.hpp"
#include "engine/signal.hpp"
#include "engine/transform.hpp"
#include "engine/tween.hpp"

#include <memory>
#include <vector>

namespace dunmarrow {

class Group;
class Stage;

enum class NodeKind { group, image, sprite, text, rect, circle, line };

// One object of the scene graph: plain data that the host draws. Its group owns it; everything else holds a
// Ref. A removed node ends at once, with its children and all their listeners, tweens and timers, but is freed
// only at the end of the frame, so a handler may remove the node it belongs to and carry on.
class Node : public Owner {
public:
    virtual ~Node();

    double x = 0;
    double y = 0;
    double xScale = 1; // below 0 mirrors
    double yScale = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;
    bool isVisible = true;

    Point position() const { return {x, y}; }
    void setPosition(Point p) { x = p.x, y = p.y; }
    void setScale(double scale) { xScale = yScale = scale; }

    // Extent in the node's own units, before its scale and rotation. A group's is that of its children.
    virtual Bounds bounds() const = 0;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    // Extent on the screen.
    Bounds contentBounds() const { return toScreen().apply(bounds()); }
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    Transform toParent() const { return Transform::place(position(), xScale, yScale, rotation); }
    Transform toScreen() const;
    Point localToContent(Point local = {}) const { return toScreen().apply(local); }
    Point contentToLocal(Point onScreen) const { return toScreen().inverse().apply(onScreen); }

    NodeKind kind() const { return kind_; }
    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }

    void removeSelf();
    void toFront();
    void toBack();

    // Listeners, timers and tweens that this node owns.
    Subscription onTouch(TouchListener listener); // touches on this node, or on anything inside it
    Subscription onFrame(std::function<void(Millis dt)> listener);
    Subscription onKey(std::function<void(const KeyEvent&)> listener);
    Subscription after(Millis delay, std::function<void()> action);
    Subscription tween(Tween target);
    void cancelTweens();
    Subscription fadeOutAndRemove(Millis time, Easing easing = Easing::linear);

protected:
    Node(Stage& stage, NodeKind kind);

private:
    friend class Group;
    friend class Stage;

    struct TouchSlot {
        Subscription subscription;
        TouchListener listener;
    };

    void end();
    void leave();

    Stage& stage_;
    Group* parent_ = nullptr;
    NodeKind kind_;
    std::vector<TouchSlot> touchSlots_;
};

} // namespace dunmarrow
