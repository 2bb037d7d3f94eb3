/*
 * Drives the scene: `step` moves the clock and runs what depends on it, `touch` finds who hears a
 * touch, and recursive walks from the root serve drawing and counting. Timers, tweens and
 * listeners are tied to owners, so they fall silent when their owner ends. Removed nodes wait in
 * `removed_` until the end of a step or a `clear`, because callbacks may still be running inside
 * them.
 */
#include "engine/stage.hpp"

namespace dunmarrow {

namespace {

bool shows(const Node& node) {
    return node.isVisible && node.alpha > 0;
}

// Maps and opacities multiply on the way down, and a hidden group hides its whole subtree. Opacity
// is capped at 1 per node, so a child with alpha 1.5 in a group at 0.5 is shown at 0.5.
void visitVisible(const Group& group, const Transform& toScreen, double alpha, const Stage::Visitor& visit) {
    for (const auto& child : group.children()) {
        if (!shows(*child)) continue;
        const Transform place = toScreen * child->toParent();
        const double opacity = alpha * std::min(child->alpha, 1.0);
        if (child->kind() == NodeKind::group)
            visitVisible(static_cast<const Group&>(*child), place, opacity, visit);
        else
            visit(static_cast<const Drawable&>(*child), place, opacity);
    }
}

// Counts the node itself and everything below it, hidden nodes included.
template <class Count>
std::size_t sumOverTree(const Node& node, Count count) {
    std::size_t sum = count(node);
    if (node.kind() == NodeKind::group)
        for (const auto& child : static_cast<const Group&>(node).children())
            sum += sumOverTree(*child, count);
    return sum;
}

} // namespace

Stage::Stage(Pictures& pictures, Fonts& fonts, Size size)
    : pictures(pictures), fonts(fonts), size_(size), root_(*this) {}

// The nodes must go while all members still live: `removed_` is declared after `root_` and would
// otherwise be destroyed before it.
Stage::~Stage() {
    clear();
}

Subscription Stage::onTouch(const Owner& owner, TouchListener listener) {
    return touchSlots_.add({Subscription(owner), std::move(listener)});
}

Subscription Stage::after(const Owner& owner, Millis delay, std::function<void()> action) {
    return timers_.add({Subscription(owner), now_ + delay, std::move(action)});
}

void Stage::step(Millis dt) {
    now_ += dt;
    // A timer added by an action is not visited in this walk, so even with no delay it waits for
    // the next step.
    timers_.forEach([&](const Timer& timer) {
        if (!hasCome(timer.due, now_)) return;
        // Cancelled before the action runs, so the action already finds its own timer inactive.
        timer.subscription.cancel();
        timer.action();
    });
    tweens_.step(now_);
    enterFrame.emit(dt);
    freeRemoved();
}

void Stage::touch(const TouchEvent& event) {
    // Who hears the touch is settled first, so that no listener can change it for the others.
    std::vector<Node*> touched;
    findTouched(root_, event.position(), touched);
    // These are copies, so a listener that changes a node's list does not disturb the loop below.
    // The active test there still skips whatever an earlier listener has cancelled.
    std::vector<Node::TouchSlot> hearers;
    for (const Node* node : touched)
        hearers.insert(hearers.end(), node->touchSlots_.begin(), node->touchSlots_.end());
    touchSlots_.forEach([&](const Node::TouchSlot& slot) { hearers.push_back(slot); });

    for (const Node::TouchSlot& slot : hearers)
        if (slot.subscription.active() && slot.listener(event)) break;
    touchDelivered.emit(event);
}

// Lists what lies under the point from the top down, each followed by those of its groups not yet listed.
void Stage::findTouched(Node& node, Point inParent, std::vector<Node*>& touched) {
    if (!shows(node)) return;
    const Point local = node.toParent().inverse().apply(inParent);
    if (node.kind() == NodeKind::group) {
        const auto& children = static_cast<Group&>(node).children();
        // Later children are drawn on top, hence the reverse order.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            findTouched(**child, local, touched);
    } else if (node.bounds().contains(local)) {
        // An ancestor already listed has its own ancestors listed too, so the climb can stop
        // there. If B lies over A in group G, the order is B, G, G's ancestors, then A.
        for (Node* hit = &node; hit && std::ranges::find(touched, hit) == touched.end(); hit = hit->parent())
            touched.push_back(hit);
    }
}

void Stage::resize(Size size) {
    // Set before the signal, so that listeners read the new size.
    size_ = size;
    resized.emit();
}

void Stage::clear() {
    root_.removeChildren();
    freeRemoved();
}

// A destructor may remove further nodes.
void Stage::freeRemoved() {
    // The list is swapped for an empty one before its nodes are destroyed. Nodes removed by their
    // destructors land in the new list and are freed on the next turn.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void Stage::forEachVisible(const Visitor& visit) const {
    visitVisible(root_, {}, 1, visit);
}

std::size_t Stage::countNodes() const {
    return sumOverTree(root_, [](const Node&) { return std::size_t{1}; });
}

std::size_t Stage::countListeners() const {
    // A node's list can still hold cancelled slots, so only active ones count; the signals' own
    // counts already leave those out.
    const auto touchListeners = [](const Node& node) {
        return static_cast<std::size_t>(
            std::ranges::count_if(node.touchSlots_, [](const auto& slot) { return slot.subscription.active(); }));
    };
    return sumOverTree(root_, touchListeners) + touchSlots_.size() + enterFrame.listeners() + key.listeners() +
           axis.listeners() + system.listeners() + resized.listeners() + touchDelivered.listeners();
}

} // namespace dunmarrow
