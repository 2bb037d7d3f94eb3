#pragma once

#include "engine/drawable.hpp"

namespace dunmarrow {

// A filled figure with an optional outline, which straddles its edge.
class Shape : public Drawable {
public:
    Color stroke;
    double strokeWidth = 0;

protected:
    using Drawable::Drawable;
};

class Rect : public Shape {
public:
    Rect(Stage& stage, Size size, double corner = 0)
        : Shape(stage, NodeKind::rect), w(size.w), h(size.h), cornerRadius(corner) {}

    double w;
    double h;
    double cornerRadius;

    Size size() const override { return {w, h}; }
};

class Circle : public Shape {
public:
    Circle(Stage& stage, double r) : Shape(stage, NodeKind::circle), radius(r) {}

    double radius;

    Size size() const override { return {2 * radius, 2 * radius}; }
};

// Straight strokes through a list of points. The node stands on the first; it has no fill and no anchor.
class Line : public Shape {
public:
    Line(Stage& stage, Point from, Point to) : Shape(stage, NodeKind::line), points_{Point{}, to - from} {
        setPosition(from);
        strokeWidth = 1;
    }

    // These take points in the parent's units.
    void setEnds(Point from, Point to) {
        setPosition(from);
        points_.assign({Point{}, to - from});
    }
    void append(Point next) { points_.push_back(next - position()); }
    const std::vector<Point>& points() const { return points_; }

    Size size() const override { return {width(), height()}; }
    Bounds bounds() const override {
        Bounds box;
        for (const Point point : points_)
            box.include(point);
        return box;
    }

private:
    std::vector<Point> points_;
};

} // namespace dunmarrow
