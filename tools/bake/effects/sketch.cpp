/*
 * Composes one frame of an effect from layers. Each drawing goes onto a canvas of its own, is
 * trimmed, and is then laid over the picture with both origins on the ground spot, so later calls
 * cover earlier ones. Light keeps only the coverage of its layer and colours it anew, while
 * billows builds a cloud from shaded balls and wears it away with noise.
 */
#include "effects/sketch.hpp"

#include "core/noise.hpp"
#include "effects/motion.hpp"

#include <algorithm>
#include <cmath>

namespace bake::effects {
namespace {

// There are 180 units above the ground spot and 70 below it; what a drawing puts outside the stage
// is lost.
constexpr vec2 kStage{260, 250}, kGround{130, 180};
constexpr float kNearGlow = 2, kFarGlow = 7; // pixels
constexpr float kFaintest = 0.04f;           // of a glow; what is fainter would only waste room on the sheet
constexpr float kCoolest = 0.14f;            // the place in its palette where a glow ends

Image drawn(const Sketch::Drawing& drawing) {
    Canvas canvas(kStage.x, kStage.y);
    canvas.translate(kGround);
    drawing(canvas);
    Image layer = canvas.image();
    layer.origin = kGround * float(kPixelsPerUnit);
    return trimmed(layer);
}

// A ball with a lumpy skin, lit from the upper left.
Image billow(const Palette& palette, const Puff& puff, float seed) {
    const float radius = puff.radius * kPixelsPerUnit;
    // The image must hold the whole ragged rim. At 1.3 radii, lumps of -1 still give a distance of
    // 1.06, which is past 1.05 and so transparent.
    const int reach = int(radius * 1.3f) + 2;
    Image image = Image::generate(2 * reach, 2 * reach, [&](vec2 pixel) {
        const vec2 offset = (pixel - float(reach)) / radius;
        const float lumps = fractalNoise(vec3(offset * 1.7f, seed), 3);
        const float distance = glm::length(offset) + 0.24f * lumps;
        const float lit = 1.05f - 0.52f * glm::length(offset + vec2(0.3f, 0.42f)) - 0.2f * lumps;
        return withAlpha(palette.at(puff.tone * lit), 1 - smoothstep(0.8f, 1.05f, distance));
    });
    image.origin = {reach, reach};
    return image;
}

} // namespace

Colour Palette::at(float heat) const {
    // Staying below 1 keeps the next colour within the array. A heat of 0.5 gives place 1.5,
    // halfway between the second and third colours.
    const float place = clamp(heat, 0.f, 0.999f) * float(colours.size() - 1);
    return mix(rgb(colours[std::size_t(place)]), rgb(colours[std::size_t(place) + 1]), fract(place));
}

std::vector<Puff> Plume::at(float time) const {
    std::vector<Mote> motes = swarm(puffs, time, 0.08f);
    std::ranges::sort(motes, {}, [](const Mote& mote) { return toward(mote.turns).y * mote.reach; });
    std::vector<Puff> cloud;
    for (const Mote& mote : motes) {
        // Motes of short reach stay near the middle and climb highest; the farthest get only 0.15
        // of `rise`.
        const float flown = easeOut(mote.age), outward = during(mote.reach, 0.4f, 1);
        const float radius = puffRadius * mote.size * std::sqrt(flown);
        const float height = radius / 2 + rise * (1.15f - outward) * mix(flown, mote.age, 0.5f);
        cloud.push_back(
            {onGround(mote.turns, spread * outward * flown, height), radius, tone * (1.1f - 0.25f * outward)});
    }
    return cloud;
}

Sketch::Sketch() : image_(int(kStage.x) * kPixelsPerUnit, int(kStage.y) * kPixelsPerUnit) {
    image_.origin = kGround * float(kPixelsPerUnit);
}

void Sketch::paint(float opacity, const Drawing& drawing) {
    if (opacity > 0) image_.draw(drawn(drawing), image_.origin, opacity);
}

void Sketch::light(const Palette& palette, float opacity, const Drawing& drawing) {
    if (opacity <= 0) return;
    // The margin gives the wide blur room to fade out, and is added before blurring so that all
    // three images match pixel for pixel.
    Image layer = padded(drawn(drawing), int(3 * kFarGlow));
    const Image near = blurred(layer, kNearGlow), far = blurred(layer, kFarGlow);
    for (std::size_t k = 0; k < layer.pixels().size(); ++k) {
        vec4& pixel = layer.pixels()[k];
        // Only alpha counts here, so the drawing's own colours are dropped. Inside a thick shape
        // the sum can reach 1.27, while a thin line gets little from the blurs and stays cooler.
        const float heat = 0.36f * pixel.a + 0.36f * near.pixels()[k].a + 0.55f * far.pixels()[k].a;
        const float clearness = 1 - clamp(heat, 0.f, 1.f);
        // The cube lifts weak heat: 0.5 becomes 0.875, and 0.87 once the faintest part is cut off.
        const float alpha = during(1 - clearness * clearness * clearness, kFaintest, 1);
        pixel = premultiplied(withAlpha(palette.at(mix(kCoolest, 1.f, heat)), alpha));
    }
    image_.draw(layer, image_.origin, opacity);
}

void Sketch::billows(const Palette& palette, float dissolved, const std::vector<Puff>& puffs, float opacity) {
    constexpr float kWispSize = 26; // pixels
    Image cloud(image_.width(), image_.height());
    cloud.origin = image_.origin;
    float seed = 0;
    for (const Puff& puff : puffs) {
        // A puff that is skipped still takes its seed, so those after it keep their skins.
        seed += 3.7f;
        if (puff.radius < 0.5f) continue;
        cloud.draw(billow(palette, puff, seed), cloud.origin + ivec2(puff.centre * float(kPixelsPerUnit)));
    }
    cloud = trimmed(cloud);
    for (int y = 0; y < cloud.height(); ++y) {
        for (int x = 0; x < cloud.width(); ++x) {
            // Measured from the origin and not from the trimmed corner, so the holes don't jump
            // between frames. They drift upwards as the cloud dissolves.
            const vec2 place = vec2(ivec2(x, y) - cloud.origin) / kWispSize + vec2(0, dissolved);
            const float firmness = 0.5f + 0.6f * fractalNoise(place, 2);
            // Where the noise is 0, a pixel keeps 0.84 of itself at a `dissolved` of 0.5.
            cloud(x, y) *= smoothstep(0.f, 0.7f, firmness + 0.7f - 1.35f * dissolved);
        }
    }
    image_.draw(cloud, image_.origin, opacity * (1 - dissolved * dissolved));
}

} // namespace bake::effects
