/*
 * Makes grey and blurred copies of premultiplied bitmaps, copies seen through a transform, and
 * rounded-rectangle masks. Blurring and resampling widen pixels into four 16-bit lanes, add or
 * blend them there, and narrow the result at the end, so no lane may overflow on the way.
 * Resampling walks the pixels of the result and asks the inverse map where each came from, which
 * leaves no holes.
 */
#include "host/draw/bitmap.hpp"

#include <cmath>

namespace dunmarrow {

namespace {

constexpr int kBlurRadius = 4;
constexpr int kMostTapsAcross = 4;

// A pixel with each channel in 16 bits of its own, so that all four are weighted by one multiplication.
using Wide = std::uint64_t;
constexpr Wide kChannels = 0x00FF00FF00FF00FF;

Wide widen(std::uint32_t pixel) {
    // The lanes are, from the lowest, blue, red, green and alpha. narrow() folds them back and
    // needs each to be at most 255.
    return (pixel | Wide{pixel} << 24) & kChannels;
}

std::uint32_t narrow(Wide pixel) {
    return static_cast<std::uint32_t>(pixel | pixel >> 24);
}

// `weight` is b's share of 256.
Wide mix(Wide a, Wide b, unsigned weight) {
    // A lane reaches at most 255 * 256 = 65280, so it cannot carry into the next; the mask clears
    // bits shifted down from the lane above.
    return (a * (256 - weight) + b * weight) >> 8 & kChannels;
}

// Divides lane by lane, since dividing the whole number would spill remainders downwards. The
// callers add at most 16 samples, and a lane holds 257.
Wide average(Wide sum, unsigned count) {
    Wide result = 0;
    for (int shift = 0; shift < 64; shift += 16)
        result |= (sum >> shift & 0xFFFF) / count << shift;
    return result;
}

Wide sample(const Bitmap& source, Point at) {
    // Pixel centres lie at halves, hence the 0.5. With at.x = 2.25, u is 448 in 256ths: column 1,
    // and 192/256 of the way to column 2.
    const int u = static_cast<int>(std::clamp(at.x - 0.5, 0.0, source.w - 1.0) * 256);
    const int v = static_cast<int>(std::clamp(at.y - 0.5, 0.0, source.h - 1.0) * 256);
    const int left = u >> 8;
    const int top = v >> 8;
    // At the last column the clamp leaves no fraction, so `right` stays equal to `left` and inside
    // the row.
    const int right = left + ((u & 255) != 0);
    const int bottom = top + ((v & 255) != 0);
    return mix(mix(widen(source.at(left, top)), widen(source.at(right, top)), u & 255),
               mix(widen(source.at(left, bottom)), widen(source.at(right, bottom)), u & 255), v & 255);
}

// How much of a pixel `step` wide, centred on `at`, lies between 0 and `length`.
double coverage(double at, double length, double step) {
    return std::clamp(std::min(at, length - at) / step + 0.5, 0.0, 1.0);
}

// One smooth sample covers two source pixels; a picture that shrinks further needs more.
int tapsFor(double sourcePixels) {
    return std::clamp(static_cast<int>(std::ceil(sourcePixels / 2 - 0.05)), 1, kMostTapsAcross);
}

Bitmap blurredAlong(const Bitmap& source, int dx, int dy) {
    Bitmap result(source.w, source.h);
    for (int y = 0; y < source.h; ++y)
        for (int x = 0; x < source.w; ++x) {
            Wide sum = 0;
            for (int i = -kBlurRadius; i <= kBlurRadius; ++i)
                sum +=
                    widen(source.at(std::clamp(x + i * dx, 0, source.w - 1), std::clamp(y + i * dy, 0, source.h - 1)));
            result.at(x, y) = narrow(average(sum, 2 * kBlurRadius + 1));
        }
    return result;
}

} // namespace

Bitmap filtered(Bitmap source, Filter filter) {
    if (filter == Filter::blur) return blurredAlong(blurredAlong(source, 1, 0), 0, 1);
    // The weights add up to 256, so white stays 255, and a premultiplied grey never exceeds its
    // alpha.
    for (std::uint32_t& pixel : source.pixels)
        pixel = greyPixel((77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8, pixel >> 24);
    return source;
}

Bitmap resampled(const Bitmap& source, const Transform& map, int w, int h, bool softEdges) {
    const Transform back = map.inverse();
    const int tapsX = tapsFor(std::hypot(back.a, back.b));
    const int tapsY = tapsFor(std::hypot(back.c, back.d));
    const double stepU = std::hypot(back.a, back.c);
    const double stepV = std::hypot(back.b, back.d);

    const auto colourAt = [&](int x, int y) {
        if (tapsX * tapsY == 1) return sample(source, back.apply(Point{x + 0.5, y + 0.5}));
        Wide sum = 0;
        for (int j = 0; j < tapsY; ++j)
            for (int i = 0; i < tapsX; ++i)
                sum += sample(source, back.apply(Point{x + (i + 0.5) / tapsX, y + (j + 0.5) / tapsY}));
        return average(sum, static_cast<unsigned>(tapsX * tapsY));
    };
    const auto softColourAt = [&](int x, int y) {
        const Point at = back.apply(Point{x + 0.5, y + 0.5});
        const double inside = coverage(at.x, source.w, stepU) * coverage(at.y, source.h, stepV);
        return inside > 0 ? mix(0, colourAt(x, y), static_cast<unsigned>(inside * 256)) : 0;
    };

    Bitmap result(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            result.at(x, y) = narrow(softEdges ? softColourAt(x, y) : colourAt(x, y));
    return result;
}

Bitmap roundedRectMask(double w, double h, double radius, double stroke) {
    const int margin = 2 * static_cast<int>(std::ceil(stroke / 2) + 1);
    Bitmap mask(static_cast<int>(std::ceil(w)) + margin, static_cast<int>(std::ceil(h)) + margin);
    radius = std::min({radius, w / 2, h / 2});
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            // dx and dy are measured from the centre of the nearest corner's arc, so `outside` is
            // the distance beyond the edge, negative within. A pixel centred right on the edge has
            // 0 and gets level 127.
            const double dx = std::abs(x + 0.5 - mask.w / 2.0) - w / 2 + radius;
            const double dy = std::abs(y + 0.5 - mask.h / 2.0) - h / 2 + radius;
            double outside = (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
            if (stroke > 0) outside = std::abs(outside) - stroke / 2;
            const auto level = static_cast<std::uint32_t>(std::clamp(0.5 - outside, 0.0, 1.0) * 255);
            mask.at(x, y) = greyPixel(level, level);
        }
    return mask;
}

} // namespace dunmarrow
