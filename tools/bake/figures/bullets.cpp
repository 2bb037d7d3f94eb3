/*
 * Draws six missile pictures and hands each to the given output under its own path. Arrows are
 * built as a 3D model and rendered, while the glowing bolts are painted flat on a canvas.
 */
#include "figures/bullets.hpp"

#include "core/canvas.hpp"
#include "figures/weapons.hpp"
#include "studio/tracer.hpp"

namespace bake::figures {
namespace {

Image arrowPicture(const Material& head, const Material& fletching, float length) {
    // The rightmost step applies first: thicken without lengthening, slide back by half the
    // length, then turn, so the arrow pivots on its middle.
    Model model;
    arrow(model, roll(90) * at(0, 0, -length / 2) * sized(1.25f, 1.25f, 1), head, fletching, length);
    return render(model, {.tilt = 0, .size = {72, 24}}, {.outline = 0.6f, .bloom = 1, .buried = false, .samples = 3});
}

// A ball of light with a tail of three tongues.
Image comet(Colour core, Colour body, float radius) {
    Canvas canvas(9 * radius, 4.4f * radius);
    // From here one unit is one radius, so x spans -4.5 to 4.5 and the tail tip at -4.4 just fits.
    canvas.translate(canvas.size() / 2.f).scale(vec2(radius));
    canvas.circle({0, 0}, 2.1f)
        .fill(Paint::radial({0, 0}, 2.1f, {{0.3f, withAlpha(body, 0.6f)}, {1, withAlpha(body, 0)}}));
    const Paint tail = Paint::linear(
        {0, 0}, {-4.4f, 0}, {{0, mix(body, core, 0.4f)}, {0.45f, withAlpha(body, 0.85f)}, {1, withAlpha(body, 0)}});
    for (const vec2 tip : {vec2(-4.4f, 0), vec2(-3, -0.95f), vec2(-3.3f, 0.9f)})
        canvas.moveTo({0, -1})
            .curveTo({-1.4f, tip.y * 0.4f - 0.8f}, tip)
            .curveTo({-1.4f, tip.y * 0.4f + 0.8f}, {0, 1})
            .fill(tail);
    // Painted last, to cover the tongue roots at y -1 and 1.
    canvas.circle({0, 0}, 1.05f)
        .fill(Paint::radial({0.15f, 0}, 1.1f, {{0.35f, rgb(0xffffff)}, {0.7f, core}, {1, body}}));
    return canvas.image();
}

} // namespace

void makeBullets(Output& out) {
    out.image("image/bullets/arrow_1.png", arrowPicture(kSteel, kWhite, 25));
    out.image("image/bullets/arrow_2.png", arrowPicture(kFrost, kGold, 29));
    out.image("image/bullets/arrow_3.png", arrowPicture(kIron, kRed, 20));
    out.image("image/bullets/bluebolt.png", comet(rgb(0xb4ecff), rgb(0x2f8cff), 4.5f));
    out.image("image/bullets/fireball.png", comet(rgb(0xffe05a), rgb(0xff5a14), 6));
    out.image("image/bullets/green.png", comet(rgb(0xdcffa0), rgb(0x1ee08c), 5));
}

} // namespace bake::figures
