/*
 * Does the pixel work on premultiplied pictures: blending, resampling, cropping and effects. Most
 * of the effects are built from a few shared steps: one painting routine that clips and blends,
 * one filter that is run twice for resizing and blurring, and one pass that changes straight
 * colours. The slower loops run in parallel, each row or column writing only its own pixels.
 * Whatever moves or scales the pixels must also adjust the origin, because painting places a
 * picture by that point.
 */
#include "core/image.hpp"

#include "core/parallel.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Alpha below this rounds to 0 or 1 out of 255, too faint to count when finding the bounds.
constexpr float kFaintestAlpha = 1.5f / 255;

// Both pixels are premultiplied, so a clear `above` leaves `below` unchanged in every mode. In
// multiply the added 1 - above.a does this: at alpha 0 the factor is 1.
vec4 blended(vec4 below, vec4 above, Blend blend) {
    switch (blend) {
    case Blend::over: return above + below * (1 - above.a);
    case Blend::under: return below + above * (1 - below.a);
    case Blend::add: return glm::min(below + above, 1.f);
    case Blend::multiply: return {vec3(below) * (vec3(above) + 1.f - above.a), below.a};
    case Blend::atop: return above * below.a + below * (1 - above.a);
    case Blend::erase: return below * (1 - above.a);
    }
    return below;
}

// Resamples each row to `length` pixels with a kernel that reaches `reach` source pixels, and transposes the
// result, so that two calls filter both directions. Beyond its edge the picture repeats its border.
Image filterAndTranspose(const Image& image, int length, float reach, float (*kernel)(float)) {
    // Width and height change places here, and each x of the loop fills one row of the result.
    Image result(image.height(), length);
    const float step = float(image.width()) / float(length);
    parallelFor(length, [&](int x) {
        // Pixel centres lie at halves. Going from 4 pixels to 2 with reach 2, the first centre is
        // 0.5 * 2 - 0.5 = 0.5, so k runs from -1 to 2 with tent weights 0.25, 0.75, 0.75 and 0.25,
        // and k = -1 reads pixel 0.
        const float centre = (float(x) + 0.5f) * step - 0.5f;
        const int first = int(std::ceil(centre - reach)), last = int(std::floor(centre + reach));
        std::vector<float> weights;
        float total = 0;
        for (int k = first; k <= last; ++k)
            total += weights.emplace_back(kernel((float(k) - centre) / reach));
        for (int y = 0; y < image.height(); ++y) {
            vec4 sum{0};
            for (int k = first; k <= last; ++k)
                sum += weights[k - first] * image(std::clamp(k, 0, image.width() - 1), y);
            // Dividing by the total keeps a flat colour flat, whatever the kernel's weights add up
            // to.
            result(y, x) = sum / total;
        }
    });
    return result;
}

float tent(float x) {
    return 1 - std::abs(x);
}
float bell(float x) {
    // The reach is three sigma, so x is d / (3 sigma) and 4.5 * x * x equals d * d / (2 * sigma *
    // sigma), the usual Gaussian exponent.
    return std::exp(-4.5f * x * x);
}

} // namespace

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, premultiplied(fill)) {}

Image Image::generate(int width, int height, const std::function<Colour(vec2)>& shader) {
    Image image(width, height);
    // The shader is called from several threads at once, so it must not change shared state
    // without a lock.
    parallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x)
            image(x, y) = premultiplied(clamp(shader(vec2(x, y) + 0.5f), 0.f, 1.f));
    });
    return image;
}

vec4 Image::sample(vec2 point) const {
    // The half moves from pixel edges to centres: the point (1, 1) gives cell (0, 0) and fractions
    // of 0.5, an even mix of four pixels. Floor keeps the fractions from 0 to 1 for negative
    // points too.
    const ivec2 cell = glm::floor(point - 0.5f);
    const vec2 in = point - 0.5f - vec2(cell);
    const auto at = [&](int dx, int dy) {
        return contains(cell.x + dx, cell.y + dy) ? (*this)(cell.x + dx, cell.y + dy) : vec4(0);
    };
    return mix(mix(at(0, 0), at(1, 0), in.x), mix(at(0, 1), at(1, 1), in.x), in.y);
}

void Image::draw(const Image& source, ivec2 place, float opacity, Blend blend) {
    const ivec2 corner = place - source.origin;
    // These are source coordinates, cut to what lands on this picture. With a corner at x = -3 the
    // loop starts at source column 3; with no overlap it does not run.
    const ivec2 first = glm::max(-corner, 0), end = glm::min(source.size(), size() - corner);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) {
            vec4& pixel = (*this)(corner.x + x, corner.y + y);
            pixel = blended(pixel, source(x, y) * opacity, blend);
        }
}

void Image::drawCentred(const Image& source, ivec2 place, float opacity, Blend blend) {
    // Adding the origin cancels its subtraction in draw, so only the size decides the place.
    draw(source, place - source.size() / 2 + source.origin, opacity, blend);
}

Rect Image::bounds() const {
    ivec2 low = size(), high{-1, -1};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if ((*this)(x, y).a >= kFaintestAlpha) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
    // `high` is still -1 if no pixel was visible. Both corners are inclusive, hence the + 1.
    return high.x < 0 ? Rect{} : Rect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Image cropped(const Image& image, Rect area) {
    Image result(area.w, area.h);
    result.origin = image.origin - ivec2(area.x, area.y);
    // Drawing at the new origin puts the source's corner at minus the area's corner, and draw
    // clips the rest.
    result.draw(image, result.origin);
    return result;
}

Image trimmed(const Image& image) {
    return cropped(image, image.bounds());
}

Image padded(const Image& image, int margin) {
    return cropped(image, {-margin, -margin, image.width() + 2 * margin, image.height() + 2 * margin});
}

Image resized(const Image& image, int width, int height) {
    // The filter repeats the border, so it needs at least one pixel to read.
    if (image.pixels().empty()) return Image(width, height);
    // When shrinking, the kernel widens with the step so that no source pixel is skipped. When
    // enlarging, it stays one pixel wide each way, which is linear interpolation.
    const vec2 step = vec2(image.size()) / vec2(width, height), reach = glm::max(step, 1.f);
    Image result = filterAndTranspose(filterAndTranspose(image, width, reach.x, tent), height, reach.y, tent);
    result.origin = glm::round(vec2(image.origin) / step);
    return result;
}

Image scaled(const Image& image, float factor) {
    const ivec2 size = glm::max(glm::round(vec2(image.size()) * factor), 1.f);
    return resized(image, size.x, size.y);
}

Image fitted(const Image& image, int width, int height, int margin) {
    const Image subject = trimmed(image);
    // The lower limit of 1 avoids dividing by zero when the picture is wholly clear. A 50 by 20
    // subject in a 100 by 100 box with margin 10 has room 1.6 and 4, so it is scaled by 1.6 to 80
    // by 32.
    const vec2 room = vec2(width - 2 * margin, height - 2 * margin) / vec2(glm::max(subject.size(), 1));
    Image result(width, height);
    result.drawCentred(scaled(subject, std::min(room.x, room.y)), result.size() / 2);
    return result;
}

Image mirrored(const Image& image) {
    Image result = image;
    // The origin is a position between pixels, not a pixel index, so there is no - 1 here: in a
    // width of 10, 3 becomes 7.
    result.origin.x = image.width() - image.origin.x;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result(x, y) = image(image.width() - 1 - x, y);
    return result;
}

Image blurred(const Image& image, float sigma) {
    if (sigma <= 0) return image;
    const float reach = 3 * sigma;
    Image result =
        filterAndTranspose(filterAndTranspose(image, image.width(), reach, bell), image.height(), reach, bell);
    result.origin = image.origin;
    return result;
}

Image recoloured(const Image& image, const std::function<Colour(Colour)>& change) {
    Image result = image;
    // A clear pixel reaches `change` as all zeros, whatever it held. Clamping before
    // premultiplying keeps each channel no greater than alpha.
    for (vec4& pixel : result.pixels())
        pixel = premultiplied(clamp(change(straight(pixel)), 0.f, 1.f));
    return result;
}

Image silhouette(const Image& image, Colour colour) {
    return recoloured(image, [&](Colour was) { return withAlpha(colour, colour.a * was.a); });
}

Image greyed(const Image& image) {
    return recoloured(image, [](Colour was) { return Colour(vec3(glm::dot(vec3(was), {0.3f, 0.59f, 0.11f})), was.a); });
}

Image outlined(const Image& image, float width, Colour colour) {
    Image result = image;
    const int reach = int(std::ceil(width));
    parallelFor(image.height(), [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            // Cover starts at the pixel's own alpha, so an opaque pixel skips the search. A
            // neighbour counts fully up to `width` away and fades out over the next pixel: at
            // width 2, one at (2, 2) is 2.83 away and counts 0.17. The search reads `image`, never
            // `result`, or the outline would feed on itself.
            float cover = image(x, y).a;
            for (int dy = -reach; dy <= reach && cover < 1; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (image.contains(x + dx, y + dy) && image(x + dx, y + dy).a > cover)
                        cover = std::max(cover, image(x + dx, y + dy).a *
                                                    clamp(width + 1 - glm::length(vec2(dx, dy)), 0.f, 1.f));
            result(x, y) = blended(image(x, y), premultiplied(colour) * cover, Blend::under);
        }
    });
    return result;
}

Image shadowed(const Image& image, ivec2 offset, float sigma, Colour colour) {
    Image result = image;
    // The silhouette and the blur both keep the origin, so the shadow lies exactly `offset` away.
    // It is cut off at the picture's edge, so pad first where it needs room.
    result.draw(blurred(silhouette(image, colour), sigma), image.origin + offset, 1, Blend::under);
    return result;
}

} // namespace bake
