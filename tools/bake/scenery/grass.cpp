/*
 * Paints two things: turf cut to a soft-edged diamond, and faint pools of light or shade with a
 * small rendered model in the middle. A tile is sown on a canvas first and cut out last, so blades
 * on the rim are trimmed with it. Randomness is seeded from the arguments, which makes each
 * picture repeatable.
 */
#include "scenery/grass.hpp"

#include "core/canvas.hpp"
#include "core/noise.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"
#include "studio/tracer.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

constexpr Colour kTurf = rgb(0x6c9f37);
constexpr float kTileReach = 1.1f; // of the diamond that a tile must cover
constexpr float kTileFade = 0.02f; // blending rounds down, so a wide fade would show as a dark seam
constexpr Leaves kBlades{0xa6d052, 0x4a8a30};

// One light and one dark blade to each small cell, so that no part of a tile stands out and shows the lattice.
void sow(Canvas& canvas, Random& random) {
    constexpr vec2 kCell{4.4f, 4};
    // One row more than the canvas holds, because blades grow upwards from their roots and the
    // bottom edge would otherwise stay thin. Rows run downwards, so nearer blades cover farther
    // ones.
    for (float y = 0; y < canvas.size().y + kCell.y; y += kCell.y)
        for (float x = 0; x < canvas.size().x; x += kCell.x)
            for (const Colour colour : {rgb(0x4f8a30, 0.3f), rgb(0x8fbc48, 0.3f)}) {
                const vec2 root = vec2(x, y) + kCell * vec2{random.unit(), random.unit()};
                const vec2 tip = root + vec2{random.range(-2, 2), -random.range(4, 6.5f)};
                canvas.polygon({root - vec2(0.85f, 0), tip, root + vec2(0.85f, 0)}).fill(colour);
            }
}

void clover(Canvas& canvas, Random& random) {
    for (int k = 0; k < 13; ++k) {
        const vec2 spot = canvas.size() / 2.f + random.inDisc() * vec2(26, 12);
        for (const vec2 leaf : {vec2(-1.4f, 0.4f), vec2(1.4f, 0.4f), vec2(0, -1)})
            canvas.ellipse(spot + leaf, {1.5f, 1.1f}).fill(rgb(k % 2 ? 0x4f9038 : 0x86b94c, 0.8f));
    }
}

// Indices 0 to 4 are plain tufts, 5 to 7 add flowers in the petal colour at index - 5, and 8 and 9
// are stones. Odd indices get three pieces and even ones two; stones after the first shrink to
// 0.75 and 0.5 of it.
Model growth(int index) {
    constexpr unsigned kPetals[] = {0xffffff, 0xffdf4a, 0xb8a4ff};
    Model m;
    Random random(index);
    for (int k = 0; k < 2 + index % 2; ++k) {
        const mat4 spot = at({k == 0 ? vec2(0) : random.inDisc() * 24.f, 0});
        if (index >= 8)
            rock(m, spot, kRock, vec3(4.4f, 3.6f, 3.6f) * (1 - 0.25f * float(k)), index + k);
        else
            grassTuft(m, spot, kBlades, random.range(8, 13), index * 5 + k);
        if (index >= 5 && index < 8)
            flower(m, spot * at(2, -3, 0) * sized(0.9f), kPetals[index - 5], random.range(7, 11));
    }
    return m;
}

} // namespace

Image grassTile(bool withClover) {
    Canvas canvas(std::ceil(kTileStep.x * kTileReach), std::ceil(kTileStep.y * kTileReach));
    Random random(withClover ? 2 : 1);
    sow(canvas.paint(kTurf), random);
    if (withClover) clover(canvas, random);
    const Image turf = canvas.image();
    return Image::generate(turf.width(), turf.height(), [&](vec2 pixel) {
        // The two parts sum to 1 on the lattice's own diamond, whose corners lie 61 and 32 units
        // out. Opacity holds until 1.08 and is gone at 1.1, so neighbours overlap slightly.
        const vec2 out = glm::abs(pixel - vec2(turf.size()) / 2.f) / kTileStep * (2.f / kPixelsPerUnit);
        return withAlpha(turf.sample(pixel), 1 - smoothstep(kTileReach - kTileFade, kTileReach, out.x + out.y));
    });
}

Image grassDecor(int index) {
    const Colour dapple = index % 2 ? rgb(0xf4ee8c, 0.14f) : rgb(0x0c2434, 0.13f);
    const ivec2 size = ivec2(250 + 30 * (index % 3), 130) * kPixelsPerUnit;
    Image image = Image::generate(size.x, size.y, [&](vec2 pixel) {
        const vec2 out = 2.f * pixel / vec2(size) - 1.f;
        // Zero from the ellipse's rim outwards; the noise multiplies it, so it can't lift the edge
        // and the picture's border stays clear.
        const float depth = std::max(1 - glm::length(out), 0.f);
        return withAlpha(
            dapple, dapple.a * smoothstep(0.f, 0.75f, depth * (1 + 0.6f * fractalNoise(out * 2.2f + float(index), 3))));
    });
    image.draw(render(growth(index), {}, {.occlusionReach = 3, .outline = 0.5f, .groundShadow = 0.25f}), size / 2);
    return image;
}

} // namespace bake::scenery
