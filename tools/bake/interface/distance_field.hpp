#pragma once

#include "interface/shape.hpp"

#include <vector>

namespace bake::interface {

// A shape rasterised into signed distances from its edge, in samples, positive inside. It holds only the samples
// within `margin` of the shape's bounds. The border of the grid is no edge, so a shape that runs off it tiles.
class DistanceField {
public:
    DistanceField(const Shape& shape, const cairo_matrix_t& toSamples, int width, int height, int margin);

    // Places beyond the window read as the nearest place in it.
    float at(int x, int y) const { return distances_[index(x, y)]; }
    int index(int x, int y) const;
    const std::vector<float>& distances() const { return distances_; }

    int left = 0, top = 0, right = 0, bottom = 0; // the window; right and bottom lie just outside
    int shapeTop = 0, shapeBottom = 0;
    float depth = 0; // the largest distance inside

private:
    void findWindow(const std::vector<unsigned char>& mask, int stride, int width, int height, int margin);
    void measure(const std::vector<unsigned char>& mask, int stride);

    std::vector<float> distances_;
};

} // namespace bake::interface
