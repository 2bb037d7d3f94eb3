/*
 * Turns shapes into lit and outlined pixels. A Brush carries the matrix from units to samples and
 * a pointer to the Relief, so copies of a brush paint on the same samples. Painting and glowing
 * measure each sample's distance to the shape's edge, positive inside, and blend colour by it over
 * what is already there. The whole-picture effects change only what has been painted before them,
 * so the order of calls matters. Finally the samples are averaged down to pixels.
 */
#include "interface/relief.hpp"

#include "interface/distance_field.hpp"

#include <algorithm>

namespace bake::interface {
namespace {

constexpr int kSamplesPerPixel = 2, kSamplesPerUnit = int(kPixelsPerUnit) * kSamplesPerPixel;
constexpr float kInkWidth = 0.85f * kSamplesPerUnit;
constexpr int kShadowDrop = 5, kShadowBlur = 5; // in samples
constexpr float kGrainRepeat = 32;              // units: the length of a frame's edge tile

// Lays a plain colour over a premultiplied one. White at alpha 0.5 over an empty sample is stored
// as 0.5 in all four channels.
void blend(vec4& under, vec3 colour, float alpha) {
    under = vec4(colour * alpha, alpha) + under * (1 - alpha);
}

// An edge through the middle of a sample covers half of it; half a sample further in or out gives
// 1 or 0.
float coverageAt(float distance) {
    return std::clamp(distance + 0.5f, 0.f, 1.f);
}

// A box blur along `count` values that lie `stride` apart; the ends repeat.
void blurRun(float* values, int count, int stride, int radius, std::vector<float>& sums) {
    sums.assign(1, 0);
    for (int k = -radius; k < count + radius; ++k)
        sums.push_back(sums.back() + values[std::clamp(k, 0, count - 1) * stride]);
    // sums[j] holds the total of the first j values counted from -radius, so the difference spans
    // k - radius to k + radius. With radius 1 the first result is (2 * v0 + v1) / 3. The totals
    // are complete before values is overwritten.
    for (int k = 0; k < count; ++k)
        values[k * stride] = (sums[k + 2 * radius + 1] - sums[k]) / (2 * radius + 1);
}

void blur(std::vector<float>& values, int width, int radius) {
    const int height = int(values.size()) / width;
    std::vector<float> sums;
    for (int y = 0; y < height; ++y)
        blurRun(&values[y * width], width, 1, radius, sums);
    for (int x = 0; x < width; ++x)
        blurRun(&values[x], height, width, radius, sums);
}

std::vector<float> heightsOf(const DistanceField& field, Edge edge, float bevel) {
    std::vector<float> heights = field.distances();
    for (float& height : heights) {
        const float t = std::min(height / bevel, 1.f);
        // Outside the edge the height falls on with slope 2, the slope that t * (2 - t) has at 0,
        // so the surface has no kink there.
        const float rounded = t < 0 ? 2 * t : t * (2 - t);
        // Halfway up a bevel of 10, t is 0.5 and rounded 0.75: a chiselled edge stands at 3.1, a
        // sunk one at -3.75 and others at 4.65.
        height = bevel * (edge == Edge::chisel ? 0.62f * t : edge == Edge::sunk ? -0.5f * rounded : 0.62f * rounded);
    }
    const int width = field.right - field.left;
    blur(heights, width, 1);
    // A chiselled edge skips this wider blur to keep its ridges crisp.
    if (edge != Edge::chisel) blur(heights, width, std::max(1, int(bevel / 4)));
    return heights;
}

// Light and dark streaks that run along x.
float grainAt(float x, float y) {
    // x enters only through whole multiples of this angle, so the grain repeats every 32 units and
    // tiles of that length join without a seam.
    const float along = x * 2 * kPi / kGrainRepeat;
    const float v = y + 0.45f * std::sin(along + y * 0.7f) + 0.2f * std::sin(2 * along + y * 1.9f);
    return 0.05f * std::sin(v * 1.3f) + 0.045f * std::sin(v * 3.1f + 1) + 0.035f * std::sin(v * 5.3f + 2);
}

// A painter's light: warm where the surface faces the sun, cool and saturated in the shade.
vec3 shade(vec3 base, vec3 normal, float shine) {
    const vec3 sun = glm::normalize(vec3(-0.42f, -0.66f, 0.62f));
    // Subtracting sun.z makes the tone 0 for a surface that faces the viewer, so flat parts keep
    // their base colour.
    const float tone = glm::dot(normal, sun) - sun.z;
    const vec3 lit = glm::mix(glm::min(base * 1.35f + 0.06f, 1.f), vec3(1, 0.99f, 0.9f), 0.12f + 0.42f * shine);
    const vec3 dark = base * glm::mix(base, vec3(0.8f), 0.5f) * vec3(0.52f, 0.44f, 0.56f);
    vec3 colour = tone > 0 ? glm::mix(base, lit, std::min(tone * (1.9f + 0.7f * shine), 1.f))
                           : glm::mix(base, dark, std::min(-tone * (1.0f + 0.55f * shine), 1.f));
    // Adds reflected light on slopes that face down and to the right, away from the sun.
    colour += base * shine * 0.45f * glm::smoothstep(0.55f, 0.8f, normal.y * 0.85f + normal.x * 0.5f);
    const float facing = glm::dot(normal, glm::normalize(sun + vec3(0, 0, 1)));
    return glm::mix(colour, vec3(1), 0.75f * shine * glm::smoothstep(0.972f, 0.997f, facing));
}

} // namespace

// samples_ is sized from width_ and height_, so it must stay declared after them. The picture
// starts fully transparent.
Relief::Relief(int width, int height)
    : width_(width * kSamplesPerUnit), height_(height * kSamplesPerUnit), samples_(width_ * height_, vec4(0)) {}

// Each pixel is the mean of 2 by 2 samples. Because they are premultiplied, empty samples don't
// tint the edges.
Image Relief::image() const {
    Image image(width_ / kSamplesPerPixel, height_ / kSamplesPerPixel);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            image(x / kSamplesPerPixel, y / kSamplesPerPixel) +=
                samples_[y * width_ + x] / float(kSamplesPerPixel * kSamplesPerPixel);
    return image;
}

Brush::Brush(Relief& relief)
    : relief_(&relief), toSamples_{kSamplesPerUnit, 0, 0, kSamplesPerUnit, relief.width_ / 2.0, relief.height_ / 2.0} {}

// x and y count in this brush's units, before the new scale and angle apply. After scaled(0.5),
// at(10, 0) moves by 5 of the outer units.
Brush Brush::at(double x, double y, double scale, double degrees) const {
    Brush moved = *this;
    cairo_matrix_translate(&moved.toSamples_, x, y);
    cairo_matrix_scale(&moved.toSamples_, scale, scale);
    cairo_matrix_rotate(&moved.toSamples_, glm::radians(degrees));
    return moved;
}

// Flips shapes but not the light, since paint takes its normals from the sample grid.
Brush Brush::mirrored() const {
    Brush flipped = *this;
    cairo_matrix_scale(&flipped.toSamples_, -1, 1);
    return flipped;
}

// One length is enough, because at scales both axes alike and mirroring keeps lengths.
float Brush::samplesPerStep() const {
    return float(std::hypot(toSamples_.xx, toSamples_.yx));
}

void Brush::paint(const Shape& shape, const Finish& finish) const {
    const DistanceField field(shape, toSamples_, relief_->width_, relief_->height_, 2 * (kShadowDrop + kShadowBlur));
    if (field.depth <= 0) return;
    // Narrows the bevel to the shape's depth, so thin shapes still rise to full height.
    const float bevel = std::min(finish.bevel * samplesPerStep(), std::max(field.depth, 1.f));
    const bool raised = finish.edge != Edge::flat;
    const std::vector<float> heights = raised ? heightsOf(field, finish.edge, bevel) : std::vector<float>();
    const auto heightAt = [&](int x, int y) { return heights[field.index(x, y)]; };
    const vec3 top(rgb(finish.top)), bottom(rgb(finish.bottom));
    const vec3 ink = bottom * 0.16f + vec3(0.05f, 0.025f, 0.045f);
    // Small details take a finer pen, or they would drown in their outline.
    const float pen = std::min(kInkWidth, 1.2f + 0.3f * field.depth);

    for (int y = field.top; y < field.bottom; ++y) {
        // Measured over the shape's own height, so the gradient runs from top to bottom colour at
        // whatever size it is painted.
        const float down = float(y - field.shapeTop) / float(field.shapeBottom - field.shapeTop);
        const vec3 base = glm::mix(top, bottom, std::clamp(down, 0.f, 1.f));
        for (int x = field.left; x < field.right; ++x) {
            vec4& sample = relief_->sample(x, y);
            const float distance = field.at(x, y);
            if (finish.inked && distance < 1) {
                // Looks up the field one sample left and five above, which drops the shadow
                // downwards and slightly to the right. It must darken the sample before the ink is
                // laid, or it would darken the outline too.
                const float hidden = glm::smoothstep<float>(-kShadowBlur - pen, 0, field.at(x - 1, y - kShadowDrop));
                if (finish.edge != Edge::sunk) sample *= vec4(vec3(1 - 0.3f * hidden), 1);
                blend(sample, ink, coverageAt(distance + pen));
            }
            if (distance <= -0.5f) continue;
            vec3 colour = base;
            // Grain is read at the place on the Relief, so it doesn't turn or scale with the
            // brush.
            if (finish.grain > 0) colour *= 1 + grainAt(float(x) / kSamplesPerUnit, float(y) / kSamplesPerUnit);
            if (raised) {
                // The neighbours are two samples apart, hence the z of 2. Heights that rise by 1
                // per sample to the right give (-2, 0, 2), a slope facing left at 45 degrees.
                const vec3 normal(heightAt(x - 1, y) - heightAt(x + 1, y), heightAt(x, y - 1) - heightAt(x, y + 1), 2);
                colour = shade(colour, glm::normalize(normal), finish.shine);
            }
            blend(sample, glm::min(colour, 1.f), coverageAt(distance) * finish.opacity);
        }
    }
}

void Brush::glow(const Shape& shape, unsigned colour, float reach, float strength) const {
    const float samples = reach * samplesPerStep();
    const DistanceField field(shape, toSamples_, relief_->width_, relief_->height_, int(samples) + 1);
    for (int y = field.top; y < field.bottom; ++y)
        for (int x = field.left; x < field.right; ++x) {
            // Full inside the shape. Halfway through the reach it is 0.5, which is squared below
            // to a quarter of the strength.
            const float near = std::clamp(1 + field.at(x, y) / samples, 0.f, 1.f);
            // Light dies away before the picture's border, which would otherwise show as a square.
            const int border = std::min({x, y, relief_->width_ - 1 - x, relief_->height_ - 1 - y});
            const float inside = glm::smoothstep<float>(0, 2 * kSamplesPerUnit, border);
            blend(relief_->sample(x, y), vec3(rgb(colour)), near * near * strength * inside);
        }
}

void Brush::drain() const {
    for (vec4& sample : relief_->samples_) {
        const float grey = glm::dot(vec3(sample), vec3(0.3f, 0.55f, 0.15f));
        sample = vec4(glm::mix(vec3(sample), vec3(grey), 0.8f) * 0.78f, sample.a);
    }
}

void Brush::kindle() const {
    // Colours are premultiplied, so they are capped at alpha, not at 1, and the lift is scaled by
    // alpha to keep empty samples empty.
    for (vec4& sample : relief_->samples_)
        sample = vec4(glm::min(vec3(sample) * vec3(1.35f, 1.3f, 1.15f) + 0.04f * sample.a, sample.a), sample.a);
}

void Brush::dropShadow() const {
    std::vector<float> cover;
    for (const vec4& sample : relief_->samples_)
        cover.push_back(sample.a * sample.a * sample.a);
    const int width = relief_->width_;
    for (int pass = 0; pass < 2; ++pass)
        blur(cover, width, kShadowBlur / 2);
    for (std::size_t k = kShadowDrop * width; k < cover.size(); ++k) {
        float& alpha = relief_->samples_[k].a;
        // Raising alpha alone puts black behind the premultiplied colour. Cover is a separate
        // copy, so the shadow doesn't feed on itself.
        alpha += (1 - alpha) * 0.45f * std::clamp(cover[k - kShadowDrop * width], 0.f, 1.f);
    }
}

} // namespace bake::interface
