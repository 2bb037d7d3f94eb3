/*
 * Renders a model as a cartoon-like picture with soft shadows, ink outlines and bloom. `render`
 * chooses the picture's area and cuts it into tiles that are worked on in parallel. A tile first
 * traces its samples, then shades them with light averaged over neighbours, then inks them and
 * sums them into pixels; this order matters, as the later passes read neighbours filled by the
 * earlier ones. Tiles overlap in what they trace but write separate pixels. Bloom comes last, over
 * the whole picture.
 */
#include "studio/tracer.hpp"

#include "core/noise.hpp"
#include "core/parallel.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr int kTileSide = 256;
// Doubles as the depth of samples without a surface, so that a model in front of them gets an
// outline.
constexpr float kFar = 1e6f;
// Parallel rays start this far before the target, so parts of a model nearer to the viewer than
// that are not seen.
constexpr float kParallelEyeDistance = 3000;
// Added to a unit sun direction, this tilts shadow rays by up to about 4 degrees, which softens
// shadow edges.
constexpr float kSunSpread = 0.07f;
constexpr float kLift = 0.35f; // keeps a ray from meeting the surface that it leaves
constexpr float kGroundShadowMargin = 10;

// Each sample sends one ray to the sun and one to the sky. Their directions repeat in blocks of this many samples
// a side, so the average over any such block is free of noise.
constexpr int kBlock = 4;

// Squaring stands in for the display curve; `toDisplay` undoes it with a square root.
vec3 toLinear(vec3 colour) {
    return colour * colour;
}

// Bright colours roll off towards white instead of clipping.
vec3 toDisplay(vec3 light) {
    // Light (2, 0.5, 0.5) has an excess of 1, which lifts the other channels to 0.65 before the
    // root.
    const float excess = std::max(std::max({light.r, light.g, light.b}) - 1, 0.f);
    return glm::sqrt(clamp(light + 0.15f * excess, 0.f, 1.f));
}

// The camera's axes in the model's space.
struct View {
    explicit View(const Camera& camera) : camera(camera) {
        // Without turn or tilt the view looks along +y at the front of a model; a positive tilt
        // looks down on it.
        const mat4 axes = yaw(-camera.turn) * pitch(-camera.tilt);
        right = axes[0], forward = axes[1], up = axes[2];
    }

    vec2 project(vec3 point) const {
        const vec3 offset = point - camera.target;
        // The target keeps its scale; a point as far behind it as the eye is before it shrinks to
        // half.
        const float nearness =
            camera.distance > 0 ? camera.distance / (camera.distance + glm::dot(offset, forward)) : 1;
        return vec2(glm::dot(offset, right), -glm::dot(offset, up)) * nearness * camera.pixelsPerUnit;
    }

    float eyeDistance() const { return camera.distance > 0 ? camera.distance : kParallelEyeDistance; }

    // The origin and direction of the ray through a point of the picture.
    std::pair<vec3, vec3> ray(vec2 pixel) const {
        // The inverse of `project`: a point on the plane through the target. In perspective the
        // rays share an eye, otherwise a direction.
        const vec3 across = (right * pixel.x - up * pixel.y) / camera.pixelsPerUnit;
        const vec3 eye = camera.target - forward * eyeDistance();
        if (camera.distance > 0) return {eye, glm::normalize(camera.target + across - eye)};
        return {eye + across, forward};
    }

    Camera camera;
    vec3 right, forward, up;
};

struct Sample {
    const Material* material = nullptr; // none for the ground and the void
    float depth = kFar;
    vec3 point{}, normal{}, base{}, direction{};
    float sunlit = 1, open = 1;
    vec4 colour{};
};

// A neighbour whose outline covers a sample, unless it is farther than `farthest`.
struct Nib {
    ivec2 offset;
    float farthest;
};

// In perspective the outline thins with distance.
std::vector<Nib> makeNibs(float pen, float eyeDistance) {
    constexpr int kDirections = 8, kPerspectiveRings = 4;
    std::vector<Nib> nibs;
    for (int ring = 0; ring < (eyeDistance > 0 ? kPerspectiveRings : 1); ++ring)
        for (int k = 0; k < kDirections; ++k) {
            // The rings shrink by 1.7 while their limit grows by 1.7, so a surface at twice the
            // eye distance is past the first ring's limit of 1.6 and is outlined by the second, at
            // pen / 1.7.
            const float angle = kTau * float(k) / kDirections, thinning = std::pow(1.7f, float(ring));
            nibs.push_back({glm::round(pen / thinning * vec2(std::cos(angle), std::sin(angle))),
                            eyeDistance > 0 ? 1.6f * eyeDistance * thinning : kFar});
        }
    return nibs;
}

// Traces one rectangle of the picture, with a margin for the filters that look at neighbouring samples.
class Tile {
public:
    // The initializers build on each other, so the members must stay declared in this order. The
    // margin covers the widest nib: a pen of 2.6 rounds to an offset of 3, within a margin of 6.
    Tile(const Scene& scene, const View& view, const Look& look, Rect area)
        : scene_(scene), view_(view), look_(look), area_(area),
          sun_(glm::normalize(vec3(yaw(-view.camera.turn) * vec4(look.sun, 0)))),
          pen_(look.outline * view.camera.pixelsPerUnit * float(look.samples)), margin_(int(pen_) + kBlock),
          size_(ivec2(area.w, area.h) * look.samples + 2 * margin_), samples_(std::size_t(size_.x) * size_.y),
          nibs_(makeNibs(pen_, view.camera.distance)) {
        for (int k = 0; k < kBlock * kBlock; ++k) {
            // 7 shares no factor with 16, so the 16 evenly spaced heights each appear once, with
            // neighbours far apart.
            const int scattered = k * 7 % (kBlock * kBlock);
            const float z = 1 - (2 * float(scattered) + 1) / (kBlock * kBlock), angle = float(scattered) * 2.39996f;
            spread_[k] = {std::sqrt(1 - z * z) * vec2(std::cos(angle), std::sin(angle)), z};
        }
    }

    // Adds the tile to the picture and to the picture of its glowing parts.
    void develop(Image& picture, Image& glow) {
        forEach(0, [&](ivec2 at) { trace(at); });
        // `smoothedLight` looks two samples back, so the outermost samples are traced but not
        // shaded.
        forEach(kBlock / 2, [&](ivec2 at) { shade(at); });
        const float weight = 1.f / float(look_.samples * look_.samples);
        forEach(margin_, [&](ivec2 at) {
            // With a margin of 6 and 4 samples, sample 14 falls in pixel (14 - 6) / 4 = 2 of the
            // tile.
            const ivec2 pixel = (at - margin_) / look_.samples + ivec2(area_.x, area_.y) + picture.origin;
            const Sample& here = sample(at);
            picture(pixel.x, pixel.y) += inked(at) * weight;
            if (here.material && glow.width() > 0)
                glow(pixel.x, pixel.y) += here.colour * (here.material->glow * weight);
        });
    }

private:
    Sample& sample(ivec2 at) { return samples_[std::size_t(at.y) * size_.x + at.x]; }

    template <class Step>
    void forEach(int inset, Step step) {
        for (int y = inset; y < size_.y - inset; ++y)
            for (int x = inset; x < size_.x - inset; ++x)
                step(ivec2(x, y));
    }

    void trace(ivec2 at) {
        const auto [origin, direction] =
            view_.ray(vec2(area_.x, area_.y) + (vec2(at - margin_) + 0.5f) / float(look_.samples));
        const float toGround = direction.z < 0 && origin.z > 0 ? origin.z / -direction.z : kFar;
        const vec3 spread = spread_[at.y % kBlock * kBlock + at.x % kBlock];
        Sample& here = sample(at);
        // With `buried`, rays stop at the ground and hide what lies below; the extra 0.01 keeps
        // surfaces lying on it visible.
        if (const std::optional<Hit> hit = scene_.firstHit(origin, direction, look_.buried ? toGround + 0.01f : kFar)) {
            const Material& material = *hit->material;
            const Colour base = material.pattern ? material.pattern(material, hit->spot) : material.colour;
            here = {&material, hit->distance, hit->spot.world, hit->normal, toLinear(base), direction};
            if (material.glow >= 1) return;
        } else if (look_.groundShadow > 0 && toGround < kFar) {
            // Ground samples keep no material and a depth of kFar, which lets the model's outline
            // fall on them.
            here.point = origin + direction * toGround;
            here.normal = {0, 0, 1};
        } else {
            return;
        }
        const vec3 start = here.point + here.normal * kLift;
        // The facing test spares a ray. Its limit lies below the -0.05 at which `reflected` starts
        // the key light, so it takes no light away.
        here.sunlit = glm::dot(here.normal, sun_) > -0.1f && scene_.isClear(start, sun_ + kSunSpread * spread, kFar);
        // `spread` has length 1, so at 0.9 the direction stays on the outer side of the surface
        // and can't become zero.
        here.open = scene_.isClear(start, glm::normalize(here.normal + 0.9f * spread), look_.occlusionReach);
    }

    // How much sun and sky reach the samples around `at` that lie on the same surface.
    vec2 smoothedLight(ivec2 at) {
        const Sample& here = sample(at);
        vec3 sum{0};
        // From -2 to +1, the window meets each of the 16 ray directions once. The sample itself
        // matches, so the divisor is at least 1.
        for (int dy = -kBlock / 2; dy < kBlock / 2; ++dy)
            for (int dx = -kBlock / 2; dx < kBlock / 2; ++dx)
                if (const Sample& other = sample(at + ivec2(dx, dy)); other.material == here.material)
                    sum += vec3(other.sunlit, other.open, 1);
        return vec2(sum) / sum.z;
    }

    void shade(ivec2 at) {
        Sample& here = sample(at);
        if (!here.material) {
            if (look_.groundShadow <= 0) return;
            const vec2 light = smoothedLight(at);
            // Full sun and open sky give about 0 and no shadow; no sun under open sky gives 1;
            // with neither, 1.6 is capped at 1.25.
            here.colour =
                premultiplied(rgb(0x0c1424, look_.groundShadow * std::min(1.25f, 1.6f - light.x - 0.6f * light.y)));
            return;
        }
        // At glow 1 the received light drops out, which is why `trace` skips the shadow rays
        // there.
        const vec3 lit = mix(reflected(here, smoothedLight(at)), here.base * 1.15f, here.material->glow);
        here.colour = {hazed(toDisplay(lit), here.depth), 1};
    }

    // A warm key with a soft cel edge, a cool sky, a rim, and a painted highlight on what shines.
    vec3 reflected(const Sample& here, vec2 light) const {
        const Material& material = *here.material;
        const float facing = glm::dot(here.normal, sun_), key = smoothstep(-0.05f, 0.4f, facing) * light.x;
        // Half of the sky light stays even where `open` is 0, so creases don't go black.
        vec3 falling = look_.sunlight * key * (0.5f + 0.32f * facing) +
                       look_.skylight * (0.85f + 0.25f * here.normal.z) * (0.5f + 0.5f * light.y);
        for (const Lamp& lamp : look_.lamps) {
            const vec3 toLamp = lamp.point - here.point;
            // Squared below, this fades to a quarter at half the reach and to zero at its end.
            const float near = std::max(1 - glm::length(toLamp) / lamp.reach, 0.f);
            falling +=
                lamp.light * near * near * smoothstep(-0.3f, 0.6f, glm::dot(here.normal, glm::normalize(toLamp)));
        }
        const vec3 mirror = glm::reflect(here.direction, here.normal);
        const float horizon = 0.55f + 0.65f * smoothstep(-0.55f, 0.25f, mirror.z);
        const float glint = smoothstep(0.86f, 0.96f, glm::dot(mirror, sun_)) * key;
        // 1 + dot is 0 where the surface faces the viewer and 1 at its silhouette; the second
        // factor keeps the rim to the right side.
        const float rim = smoothstep(0.55f, 0.9f, 1 + glm::dot(here.normal, here.direction)) *
                          std::max(glm::dot(here.normal, view_.right), 0.f) * light.y;
        // The glint isn't multiplied by the base, so highlights take the sun's colour.
        return here.base * (falling * mix(1.f, horizon, material.metal) + look_.rimlight * rim) +
               look_.sunlight * glint * (0.02f + 0.6f * material.metal + 0.4f * material.gloss);
    }

    vec3 hazed(vec3 colour, float depth) const {
        // Depth counts from the target's distance: with a range of 100 to 500, a point 200 beyond
        // it gets sqrt(0.25) = half of the haze.
        const float far = (depth - view_.eyeDistance() - look_.hazeRange.x) / (look_.hazeRange.y - look_.hazeRange.x);
        return mix(colour, vec3(look_.haze), look_.haze.a * std::sqrt(clamp(far, 0.f, 1.f)));
    }

    // A sample that lies well behind a neighbour takes that neighbour's colour, darkened.
    vec4 inked(ivec2 at) {
        const Sample& here = sample(at);
        if (pen_ <= 0 || (here.material && here.material->glow >= 1)) return here.colour;
        for (const Nib& nib : nibs_) {
            const Sample& near = sample(at + nib.offset);
            // The depth test must come first: with a positive gap it drops samples at kFar, which
            // have no material to read.
            if (near.depth > here.depth - look_.outlineGap || near.depth > nib.farthest || !near.material->inked)
                continue;
            // The neighbour must also stand out from the plane of this surface, or a floor seen at
            // a low angle would ink itself.
            if (here.material && glm::dot(near.point - here.point, here.normal) < 0.4f * look_.outlineGap) continue;
            return {hazed(glm::sqrt(near.base) * 0.2f + vec3(0.06f, 0.035f, 0.06f), near.depth), 1};
        }
        return here.colour;
    }

    const Scene& scene_;
    const View& view_;
    const Look& look_;
    Rect area_;
    vec3 sun_;
    float pen_;
    int margin_;
    ivec2 size_;
    std::vector<Sample> samples_;
    std::array<vec3, kBlock * kBlock> spread_;
    std::vector<Nib> nibs_;
};

// The pixels, counted from the target, that hold the model with its outline and its shadow.
Rect coverage(const Model& model, const View& view, const Look& look) {
    if (model.vertices().empty()) return {0, 0, 1, 1};
    // Its length cancels out in the division by `sun.z`, which must not be zero.
    const vec3 sun = yaw(-view.camera.turn) * vec4(look.sun, 0);
    vec2 low(kFar), high(-kFar);
    const auto cover = [&](vec3 point, float margin) {
        const vec2 pixel = view.project(point);
        low = glm::min(low, pixel - margin * view.camera.pixelsPerUnit);
        high = glm::max(high, pixel + margin * view.camera.pixelsPerUnit);
    };
    for (const Model::Vertex& vertex : model.vertices()) {
        const vec3 point = vertex.point;
        cover(point, look.outline);
        // Follows the sun's direction down to z = 0: sun (1, 0, 2) and height 10 shift the point
        // by -5 in x. The margin widens with height, as the soft edge does.
        if (look.groundShadow > 0 && point.z >= 0)
            cover(point - sun * (point.z / sun.z), kGroundShadowMargin + 1.5f * kSunSpread * point.z);
    }
    const ivec2 corner = glm::floor(low) - 1.f, size = ivec2(glm::ceil(high)) + 1 - corner;
    return {corner.x, corner.y, size.x, size.y};
}

void addBloom(Image& picture, const Image& glow, float sigma, bool mayGrow) {
    constexpr float kStrength = 0.75f;
    const Image halo = blurred(padded(trimmed(glow), int(3 * sigma) + 1), sigma);
    // A fitted picture grows to hold the halo; one of a requested size has to keep it.
    if (mayGrow) picture = padded(picture, int(2.5f * sigma));
    picture.draw(halo, picture.origin, kStrength * 0.6f, Blend::add);
    picture.draw(halo, picture.origin, kStrength, Blend::under);
}

} // namespace

vec2 Camera::project(vec3 point) const {
    return View(*this).project(point);
}

Image render(const Scene& scene, const Camera& camera, const Look& look) {
    const View view(camera);
    const bool fits = camera.size.x == 0;
    const Rect area = fits ? coverage(scene.model(), view, look)
                           : Rect{-camera.size.x / 2, -camera.size.y / 2, camera.size.x, camera.size.y};
    Image picture(area.w, area.h);
    // The pixel of the target: an area starting at x = -40 puts it in column 40.
    picture.origin = {-area.x, -area.y};
    Image glow = look.bloom > 0 ? picture : Image();

    // Rounds up, so 300 pixels take 2 tiles, the last one cut to 44 below.
    const ivec2 tiles = (picture.size() + kTileSide - 1) / kTileSide;
    parallelFor(tiles.x * tiles.y, [&](int index) {
        const ivec2 corner = ivec2(index % tiles.x, index / tiles.x) * kTileSide;
        const ivec2 size = glm::min(picture.size() - corner, kTileSide);
        Tile(scene, view, look, {area.x + corner.x, area.y + corner.y, size.x, size.y}).develop(picture, glow);
    });
    if (glow.bounds().w > 0) addBloom(picture, glow, look.bloom * camera.pixelsPerUnit, fits);
    return picture;
}

Image render(const Model& model, const Camera& camera, const Look& look) {
    // The temporary scene lives until the inner call returns.
    return render(Scene(model), camera, look);
}

Image renderFitted(const Model& model, ivec2 size, Camera camera, Look look) {
    constexpr float kTrialScale = 32;
    look.buried = false;
    camera.pixelsPerUnit = kTrialScale;
    const Rect trial = coverage(model, View(camera), look);
    // The spare pixel on each side absorbs the outward rounding in `coverage`. For a size of 66 by
    // 66 and a trial of 128 by 64, the ratios 0.5 and 1 give a scale of 16.
    const vec2 room = vec2(size - 2) / vec2(trial.w, trial.h);
    camera.pixelsPerUnit *= std::min(room.x, room.y);
    // Zero makes `render` fit the picture to the model again, at the new scale.
    camera.size = {0, 0};
    Image result(size.x, size.y);
    result.drawCentred(render(model, camera, look), size / 2);
    return result;
}

} // namespace bake
