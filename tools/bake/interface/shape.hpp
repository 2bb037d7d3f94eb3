#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>

namespace bake::interface {

// A flat region, x to the right and y down, built from outlines and combined like a set. It is a value: it only
// knows how to add its coverage to a Cairo mask.
class Shape {
public:
    explicit Shape(std::function<void(cairo_t*)> cover) : cover_(std::move(cover)) {}

    void cover(cairo_t* mask) const { cover_(mask); }

    Shape moved(double x, double y) const;
    Shape turned(double degrees) const;
    Shape scaled(double x, double y) const;
    Shape scaled(double factor) const { return scaled(factor, factor); }
    // This shape together with its mirror image across x = 0.
    Shape twinned() const;
    // `count` copies spread evenly around the origin.
    Shape around(int count) const;

    Shape operator+(const Shape& other) const;
    Shape operator-(const Shape& other) const;
    Shape operator&(const Shape& other) const;

private:
    Shape transformed(const cairo_matrix_t& matrix) const;
    Shape combined(const Shape& other, cairo_operator_t how) const;

    std::function<void(cairo_t*)> cover_;
};

// Outlines are SVG path data with the absolute commands M, L, Q, C and Z. Anything else throws.
Shape area(std::string_view outline);
Shape line(std::string_view outline, double width);

Shape disc(double x, double y, double radius);
Shape oval(double x, double y, double radiusX, double radiusY);
Shape ring(double x, double y, double radius, double width);
// A rectangle given by its centre.
Shape box(double x, double y, double width, double height, double corner = 0);
// Centred on the origin, one point upwards.
Shape star(int points, double outer, double inner);

} // namespace bake::interface
