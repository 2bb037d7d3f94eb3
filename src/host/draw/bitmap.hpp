#pragma once

#include "engine/image.hpp"
#include "engine/transform.hpp"

#include <cstdint>

#include <vector>

namespace dunmarrow {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Pixels in memory: 0xAARRGGBB, the colours multiplied by alpha.
struct Bitmap {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : w(width), h(height), pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

constexpr std::uint32_t greyPixel(std::uint32_t level, std::uint32_t alpha) {
    return alpha << 24 | level * 0x010101;
}

// A grey or a blurred copy.
Bitmap filtered(Bitmap source, Filter filter);

// A bitmap as it looks through a map from its own pixels to those of a new one, smoothly filtered. With
// `softEdges` its border is anti-aliased; without, the result is filled to its rim.
Bitmap resampled(const Bitmap& source, const Transform& map, int w, int h, bool softEdges);

// A white rounded rectangle, or its outline when `stroke` is above 0, in the middle of a clear margin.
Bitmap roundedRectMask(double w, double h, double radius, double stroke);

} // namespace dunmarrow
