#pragma once

#include "core/image.hpp"
#include "interface/finish.hpp"
#include "interface/shape.hpp"

#include <vector>

namespace bake::interface {

// A picture built up like a carved and gilded panel: each shape is raised, lit from the upper left, outlined and
// laid over the shapes before it. It is sized in units and painted through a Brush.
class Relief {
public:
    Relief(int width, int height);

    Image image() const;

private:
    friend class Brush;

    vec4& sample(int x, int y) { return samples_[y * width_ + x]; }

    int width_, height_;        // in samples
    std::vector<vec4> samples_; // premultiplied sRGB
};

// A place, size and angle on a Relief, which must outlive it. A new brush counts in units from the centre.
class Brush {
public:
    explicit Brush(Relief& relief);

    Brush at(double x, double y, double scale = 1, double degrees = 0) const;
    Brush scaled(double scale) const { return at(0, 0, scale); }
    Brush turned(double degrees) const { return at(0, 0, 1, degrees); }
    Brush mirrored() const;

    void paint(const Shape& shape, const Finish& finish) const;
    // Soft light that fills the shape and fades out over `reach` around it.
    void glow(const Shape& shape, unsigned colour, float reach, float strength = 1) const;
    // These act on everything painted so far: `drain` greys what is locked or not owned, `kindle` lights what is
    // touched.
    void drain() const;
    void kindle() const;
    void dropShadow() const;

private:
    float samplesPerStep() const;

    Relief* relief_;
    cairo_matrix_t toSamples_;
};

using Drawing = std::function<void(Brush)>;

} // namespace bake::interface
