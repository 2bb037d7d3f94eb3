/*
 * Gives a node its place in the tree and its end. Removal first ends the node and its descendants,
 * then hands the node from its parent to the stage's removed list. Listeners, timers and tweens
 * are registered with the stage under this node as owner, except touch listeners, which the node
 * keeps itself.
 */
#include "engine/node.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

Node::Node(Stage& stage, NodeKind kind) : stage_(stage), kind_(kind) {}

Node::~Node() = default;

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

void Node::removeSelf() {
    // A second removal, say from a handler that runs after the first, stops here.
    if (!alive()) return;
    end();
    leave();
}

void Node::leave() {
    if (parent_) stage_.removed_.push_back(parent_->release(*this));
}

void Node::end() {
    life().end();
    if (kind_ != NodeKind::group) return;
    // Children end but stay in their group, so a removed branch goes to the stage in one piece.
    for (const auto& child : static_cast<Group*>(this)->children())
        child->end();
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, *this);
}

Subscription Node::onTouch(TouchListener listener) {
    // Slots of cancelled subscriptions are swept out here, so repeated connecting and cancelling
    // does not pile them up.
    std::erase_if(touchSlots_, [](const TouchSlot& slot) { return !slot.subscription.active(); });
    touchSlots_.push_back({Subscription(*this), std::move(listener)});
    return touchSlots_.back().subscription;
}

Subscription Node::onFrame(std::function<void(Millis)> listener) {
    return stage_.enterFrame.connect(*this, std::move(listener));
}

Subscription Node::onKey(std::function<void(const KeyEvent&)> listener) {
    return stage_.key.connect(*this, std::move(listener));
}

Subscription Node::after(Millis delay, std::function<void()> action) {
    return stage_.after(*this, delay, std::move(action));
}

Subscription Node::tween(Tween target) {
    return stage_.tweens_.start(*this, std::move(target), stage_.now());
}

void Node::cancelTweens() {
    stage_.tweens_.cancel(*this);
}

Subscription Node::fadeOutAndRemove(Millis time, Easing easing) {
    return tween({.time = time, .easing = easing, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

} // namespace dunmarrow
