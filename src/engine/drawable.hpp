#pragma once

#include "engine/node.hpp"

namespace dunmarrow {

enum class Blend { normal, add };

// A node that shows something: a picture, a text or a shape. Its anchor is the point of its box, from (0, 0) at
// the top left to (1, 1), that stands on its position.
class Drawable : public Node {
public:
    double anchorX = 0.5;
    double anchorY = 0.5;
    Color fill; // of a shape or a text; tints a picture
    Blend blend = Blend::normal;

    void setAnchor(double ax, double ay) { anchorX = ax, anchorY = ay; }

    virtual Size size() const = 0;

    Bounds bounds() const override {
        const auto [w, h] = size();
        return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
    }

protected:
    using Node::Node;
};

} // namespace dunmarrow
