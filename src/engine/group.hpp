#pragma once

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"

namespace dunmarrow {

// A node that owns other nodes and draws them in order, the last on top. They stand relative to its origin.
// Screens and widgets derive from it.
class Group : public Node {
public:
    explicit Group(Stage& stage) : Node(stage, NodeKind::group) {}

    // Makes a child on top of the others. The stage is passed for you where T's constructor starts with it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Stage&, Args...>)
            return adopt(std::make_unique<T>(stage(), std::forward<Args>(args)...));
        else
            return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& node = *child;
        place(children_.size(), std::move(child));
        return node;
    }

    Group& addGroup(Point at = {});
    Image& addImage(std::string_view path, Point at = {}, double scale = 1);
    Text& addText(std::string text, Point at, Font font, double fontSize);
    Rect& addRect(Point at, Size size, Color fill = kWhite);
    Rect& addRoundedRect(Point at, Size size, double cornerRadius, Color fill = kWhite);
    Circle& addCircle(Point at, double radius, Color fill = kWhite);
    Line& addLine(Point from, Point to, double strokeWidth = 1, Color stroke = kWhite);

    // Moves a node here from whichever group has it, this one included: to the top, or to a place counted from 0.
    void insert(Node& node);
    void insertAt(std::size_t index, Node& node);

    // Do not add, move or remove children while walking this list.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    void removeChildren();

    // A stable sort, quick when the order has changed little since the last one.
    template <class Before>
    void sortChildren(Before before) {
        const auto inOrder = [&](const auto& a, const auto& b) { return before(*a, *b); };
        for (auto next = children_.begin(); next != children_.end(); ++next)
            if (next != children_.begin() && inOrder(*next, next[-1]))
                std::rotate(std::upper_bound(children_.begin(), next, *next, inOrder), next, next + 1);
    }

    Bounds bounds() const override;

private:
    friend class Node;

    void place(std::size_t index, std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

} // namespace dunmarrow
