/*
 * Builds, places and reorders the children that a group owns. The add functions make a node
 * through `add`, then set its position and look; moving a node takes it out of its present group
 * with `release` and hands it over to `place`.
 */
#include "engine/group.hpp"

namespace dunmarrow {

namespace {

template <class T>
T& placed(T& node, Point at) {
    node.setPosition(at);
    return node;
}

} // namespace

Group& Group::addGroup(Point at) {
    return placed(add<Group>(), at);
}

Image& Group::addImage(std::string_view path, Point at, double scale) {
    Image& image = placed(add<Image>(path), at);
    image.setScale(scale);
    return image;
}

Text& Group::addText(std::string text, Point at, Font font, double fontSize) {
    return placed(add<Text>(std::move(text), font, fontSize), at);
}

Rect& Group::addRect(Point at, Size size, Color fill) {
    return addRoundedRect(at, size, 0, fill);
}

Rect& Group::addRoundedRect(Point at, Size size, double cornerRadius, Color fill) {
    Rect& rect = placed(add<Rect>(size, cornerRadius), at);
    rect.fill = fill;
    return rect;
}

Circle& Group::addCircle(Point at, double radius, Color fill) {
    Circle& circle = placed(add<Circle>(radius), at);
    circle.fill = fill;
    return circle;
}

Line& Group::addLine(Point from, Point to, double strokeWidth, Color stroke) {
    Line& line = add<Line>(from, to);
    line.strokeWidth = strokeWidth;
    line.stroke = stroke;
    return line;
}

void Group::insert(Node& node) {
    insertAt(children_.size(), node);
}

void Group::insertAt(std::size_t index, Node& node) {
    // The index counts after the node is taken out: in A, B, C, moving A to 1 gives B, A, C. A
    // node that is not alive or has no parent is left as it is.
    if (node.alive() && node.parent_) place(index, node.parent_->release(node));
}

void Group::removeChildren() {
    // Asks again after each removal, since both the group's state and the list may have changed.
    while (alive() && !children_.empty())
        children_.back()->removeSelf();
}

Bounds Group::bounds() const {
    Bounds box;
    for (const auto& child : children_)
        box.include(child->toParent().apply(child->bounds()));
    return box;
}

void Group::place(std::size_t index, std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The index is clamped because `insert` took the size before the release, which is one too
    // many for a node of this same group.
    Node& node =
        **children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), std::move(child));
    if (!alive())
        node.end();
    else if (!node.alive())
        node.leave(); // it removed itself while it was being built
}

// The child must be in this group, as the search result is used unchecked.
std::unique_ptr<Node> Group::release(Node& child) {
    // From the top, where most short-lived nodes are.
    const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& c) { return c.get() == &child; });
    // Ownership is moved out first, so that the erase drops an empty pointer and not the node.
    std::unique_ptr<Node> owned = std::move(*found);
    // A reverse iterator's base lies one element further on, hence the step before it.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    return owned;
}

} // namespace dunmarrow
