#pragma once

#include "core/maths.hpp"

#include <functional>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class Blend {
    over,     // ordinary paint
    under,    // behind what is there
    add,      // light
    multiply, // darkens what is there; leaves its alpha
    atop,     // paints only where there is something
    erase,
};

// A picture in memory. Its pixels are sRGB, premultiplied by alpha, and all its measures are in pixels.
// `origin` is the point that `draw` places: a traced model's foot, or else the top left corner.
class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    // A picture whose colours `shader` gives for each pixel's centre. The rows are made in parallel.
    static Image generate(int width, int height, const std::function<Colour(vec2)>& shader);

    int width() const { return width_; }
    int height() const { return height_; }
    ivec2 size() const { return {width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    vec4& operator()(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const vec4& operator()(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::vector<vec4>& pixels() { return pixels_; }
    const std::vector<vec4>& pixels() const { return pixels_; }

    // The blend of the four pixels around `point`; clear outside the picture.
    vec4 sample(vec2 point) const;

    // Paints `source` with its origin at `place`.
    void draw(const Image& source, ivec2 place = {}, float opacity = 1, Blend blend = Blend::over);
    // Paints `source` with its middle at `place`.
    void drawCentred(const Image& source, ivec2 place, float opacity = 1, Blend blend = Blend::over);

    // The smallest rectangle that holds everything visible; empty for a clear picture.
    Rect bounds() const;

    ivec2 origin{0, 0};

private:
    int width_ = 0, height_ = 0;
    std::vector<vec4> pixels_;
};

// Each of these makes a new picture, whose origin stays on the same feature.

// The part inside `area`, which may reach beyond the picture.
Image cropped(const Image& image, Rect area);
Image trimmed(const Image& image);
Image padded(const Image& image, int margin);
Image resized(const Image& image, int width, int height);
Image scaled(const Image& image, float factor);
// Trimmed, scaled to fill the box in one direction, and centred in it.
Image fitted(const Image& image, int width, int height, int margin = 0);
Image mirrored(const Image& image);
// A Gaussian blur. The picture keeps its size: pad it first where the blur should spread.
Image blurred(const Image& image, float sigma);
// Every pixel's straight colour passed through `change`.
Image recoloured(const Image& image, const std::function<Colour(Colour)>& change);
Image silhouette(const Image& image, Colour colour);
Image greyed(const Image& image);
Image outlined(const Image& image, float width, Colour colour);
// With a soft copy of its shape beneath: a drop shadow, or with no offset and a bright colour a glow.
Image shadowed(const Image& image, ivec2 offset, float sigma, Colour colour);

// The straight colour of a premultiplied pixel.
inline Colour straight(vec4 pixel) {
    return pixel.a > 0 ? Colour(vec3(pixel) / pixel.a, pixel.a) : Colour(0);
}

} // namespace bake
