/*
 * Turns a shape into signed distances in three stages. Cairo first paints its coverage into a byte
 * mask, from which the window around the shape is found. The crossings of the edge are then
 * located between neighbouring samples and passed on from sample to sample in two sweeps. Finally
 * each sample gets its distance to the nearest crossing it has heard of, with the sign of its own
 * coverage. The window must be known before measuring, as it fixes the size and origin of the
 * grid.
 */
#include "interface/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace bake::interface {
namespace {

// Stands for "no edge known yet", so it must exceed the distances that occur in a grid.
constexpr float kFar = 1e4f;

struct EdgePoint {
    float x = kFar, y = kFar;

    float squaredDistanceTo(int px, int py) const { return (x - px) * (x - px) + (y - py) * (y - py); }
};

// Hands each sample the nearest edge point that its neighbours know of, sweeping down (`step` 1) or up (-1).
void spread(std::vector<EdgePoint>& nearest, int width, int height, int step) {
    for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
        // On the first row of a sweep this is the row itself, which makes the look-up harmless.
        const int before = std::clamp(y - step, 0, height - 1);
        for (const int along : {1, -1})
            for (int x = along > 0 ? 0 : width - 1; x >= 0 && x < width; x += along) {
                const int behind = std::clamp(x - along, 0, width - 1);
                EdgePoint& own = nearest[y * width + x];
                // Points are passed on rather than distances, so each sample measures its own
                // straight line to the edge.
                for (const int other : {y * width + behind, before * width + x, before * width + behind})
                    if (nearest[other].squaredDistanceTo(x, y) < own.squaredDistanceTo(x, y)) own = nearest[other];
            }
    }
}

} // namespace

DistanceField::DistanceField(const Shape& shape, const cairo_matrix_t& toSamples, int width, int height, int margin) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    // Starts at zero, which the additive painting below relies on. Rows are `stride` bytes apart,
    // which may be more than `width`.
    std::vector<unsigned char> mask(std::size_t(stride) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    cairo_set_matrix(cr, &toSamples);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD); // so that halves which meet leave no seam
    shape.cover(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    findWindow(mask, stride, width, height, margin);
    measure(mask, stride);
}

int DistanceField::index(int x, int y) const {
    return (std::clamp(y, top, bottom - 1) - top) * (right - left) + std::clamp(x, left, right - 1) - left;
}

void DistanceField::findWindow(const std::vector<unsigned char>& mask, int stride, int width, int height, int margin) {
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (mask[y * stride + x]) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = y;
            }
    // A mask without coverage leaves the window at zero size; measuring then yields no distances
    // and a depth of 0.
    if (maxX < 0) return;
    shapeTop = minY, shapeBottom = maxY + 1;
    // With columns 5 to 9 covered, a margin of 3 and a width of 12, left is 2 and right is min(12,
    // 13) = 12.
    left = std::max(0, minX - margin), right = std::min(width, maxX + 1 + margin);
    top = std::max(0, minY - margin), bottom = std::min(height, maxY + 1 + margin);
}

void DistanceField::measure(const std::vector<unsigned char>& mask, int stride) {
    const int width = right - left, height = bottom - top;
    const auto coverage = [&](int x, int y) {
        // Repeating the last row and column means no crossing is found at the border. Bytes are
        // whole numbers, so subtracting 127.5 never gives zero.
        return mask[(top + std::min(y, height - 1)) * stride + left + std::min(x, width - 1)] - 127.5f;
    };

    // The edge crosses between two neighbours where their coverage passes one half.
    std::vector<EdgePoint> nearest(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int dx : {0, 1}) {
                const int dy = 1 - dx;
                const float here = coverage(x, y), there = coverage(x + dx, y + dy);
                if (here * there > 0) continue;
                // Bytes 200 and 50 become 72.5 and -77.5, so the crossing lies at 72.5 / 150,
                // about 0.48 of the way.
                const float t = here / (here - there);
                const EdgePoint crossing{x + dx * t, y + dy * t};
                for (const int k : {0, 1}) {
                    const int px = x + k * dx, py = y + k * dy;
                    EdgePoint& known = nearest[py * width + px];
                    if (crossing.squaredDistanceTo(px, py) < known.squaredDistanceTo(px, py)) known = crossing;
                }
            }
    spread(nearest, width, height, 1);
    spread(nearest, width, height, -1);

    distances_.resize(nearest.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float distance = std::sqrt(nearest[y * width + x].squaredDistanceTo(x, y));
            distances_[y * width + x] = std::copysign(distance, coverage(x, y));
            depth = std::max(depth, distances_[y * width + x]);
        }
}

} // namespace bake::interface
