/*
 * Draws the game's logo and its window icon. The logo starts from flat white lettering that is
 * bent into a bow, and that one shape then supplies the dark edge, the brown sides and the gilded
 * face. These are stacked over a rendered coat of arms of the same pixel size, so everything lines
 * up without offsets. Shadow, trimming and scaling to the wanted width come last.
 */
#include "core/canvas.hpp"
#include "figures/portrait.hpp"
#include "posters/title.hpp"
#include "studio/tracer.hpp"

#include <cmath>

namespace bake::posters {
namespace {

// The logo is drawn at this size, in pixels, and then scaled.
constexpr ivec2 kSize{1400, 600};

constexpr Colour kEdge = rgb(0x2a1428);
constexpr Material kGold = metallic(0xffc83c);

// How far a pixel would lie below the middle of the name if that were not bowed, with taller letters at its ends.
float belowMidline(vec2 at) {
    // `out` is -1 and 1 at the sides and 0 in the middle. The midline drops from y = 306 to 350 at
    // the sides, where 142 pixels of height map to 100 in the straight name.
    const float out = 2 * at.x / kSize.x - 1;
    return (at.y - 306 - 44 * out * out) / (1 + 0.42f * out * out);
}

// The name in white.
Image lettering() {
    Canvas canvas(kSize.x, kSize.y, 1);
    canvas.translate(canvas.size() / 2.f).scale({1.04f, 1});
    canvas.text("DUNMARROW", {0, 0}, 272).fill(rgb(0xffffff)).stroke(rgb(0xffffff), 5);
    const Image straight = fitted(canvas.image(), kSize.x, kSize.y, 90);
    // Works backwards: each pixel of the bowed name looks up its source in the straight one, so no
    // holes appear.
    return Image::generate(kSize.x, kSize.y, [&](vec2 at) {
        return rgb(0xffffff, straight.sample({at.x, kSize.y / 2 + belowMidline(at)}).a);
    });
}

// Lights a white shape as if it were cast in gold.
Image gilded(const Image& shape) {
    const Image relief = blurred(shape, 4.5f);
    return Image::generate(shape.width(), shape.height(), [&](vec2 at) {
        const float cover = shape.sample(at).a;
        if (cover <= 0) return Colour(0);
        // Compares the blurred shape just below and just above the pixel. Cover grows downwards at
        // an upper edge, which turns towards white, and shrinks at a lower edge, which turns
        // brown.
        const float slope = 6 * (relief.sample(at + vec2(0.6f, 1)).a - relief.sample(at - vec2(0.6f, 1)).a);
        const float down = belowMidline(at) / 95;
        const Colour face = mix(mix(rgb(0xfff6b8), rgb(0xffcc38), smoothstep(-1.f, 0.05f, down)), rgb(0xec8418),
                                smoothstep(-0.05f, 1.1f, down));
        return withAlpha(mix(face, slope > 0 ? rgb(0xffffff) : rgb(0x8c3c0c), std::min(std::abs(slope), 0.9f)), cover);
    });
}

// A crowned shield with a sword laid across it.
Image arms() {
    Model m(3);
    const std::vector<vec2> shield{{0, -29}, {12, -23.5f}, {20, -12}, {22, 2},  {22, 15},   {11, 15.5f},
                                   {0, 18},  {-11, 15.5f}, {-22, 15}, {-22, 2}, {-20, -12}, {-12, -23.5f}};
    m.blade(mat4(1), glossy(0x3474ec), shield, {0, 0}, 5);
    // The modulo joins the last corner to the first, closing the golden rim.
    for (std::size_t k = 0; k < shield.size(); ++k) {
        const vec2 from = shield[k], to = shield[(k + 1) % shield.size()];
        m.rod(mat4(1), kGold, {from.x, -1, from.y}, {to.x, -1, to.y}, 1.3f, 1.3f);
    }
    const mat4 crown = at(0, -6, 13.5f);
    m.blade(crown, kGold, {{-9, 0}, {9, 0}, {13, 10}, {5.5f, 6}, {0, 13}, {-5.5f, 6}, {-13, 10}}, {0, 3}, 3);
    m.rod(crown, kGold, {-9, -1.5f, 0}, {9, -1.5f, 0}, 1.5f, 1.5f);
    for (const vec2 point : {vec2(-13, 10), vec2(0, 13), vec2(13, 10)})
        m.ball(crown * at(point.x, 0, point.y), kGold, 1.6f);
    m.blob(crown * at(0, -3, 4.6f), glossy(0xf02c48), {1.9f, 1.4f, 2.4f});

    // Set nearer to the viewer than the shield and the crown, so that it passes in front of them.
    const mat4 sword = at(-33, -8, -17.5f) * roll(90);
    m.blade(sword, glossy(0xe6eefa), {{-2.3f, 0}, {2.3f, 0}, {2.5f, 70}, {0, 78}, {-2.5f, 70}}, {0, 68}, 1.6f);
    m.tube(sword, kGold, {-5.5f, 0, 1.5f}, {0, -2, -1.6f}, {5.5f, 0, 1.5f}, 1.2f, 1.2f);
    m.rod(sword, patterned(0x8c3c24, patterns::banded), {0, 0, -9}, {0, 0, -1}, 1.3f, 1.4f);
    m.ball(sword * at(0, 0, -10.5f), kGold, 2.1f);
    return render(m, {.tilt = 0, .pixelsPerUnit = 9.6f, .size = kSize},
                  {.sun = {-0.4f, -0.75f, 0.6f}, .outline = 0.5f, .outlineGap = 1.5f, .buried = false});
}

} // namespace

Image logo(int width) {
    constexpr int kDepth = 14;
    const Image letters = lettering(), edge = outlined(silhouette(letters, kEdge), 9, kEdge),
                side = silhouette(letters, rgb(0x8c4410));
    Image picture = arms();
    // Puts the origin in the corner, as the lettering's pixel coordinates need.
    picture.origin = {0, 0};
    // All edges are drawn before any side, or the lower edges would cover the sides. The sides
    // stop at 12 while the edge goes on to 14, leaving a dark rim below.
    for (int drop = 0; drop <= kDepth; drop += 2)
        picture.draw(edge, {0, drop});
    for (int drop = 2; drop <= kDepth - 2; drop += 2)
        picture.draw(side, {0, drop});
    picture.draw(gilded(letters));
    // The padding gives the shadow room to spread; trimming removes what it did not use, and the
    // scale is taken from the trimmed width.
    const Image whole = trimmed(shadowed(padded(picture, 40), {0, 8}, 11, rgb(0x140c24, 0.65f)));
    return scaled(whole, float(width * kPixelsPerUnit) / float(whole.width()));
}

Image windowIcon() {
    Canvas canvas(figures::portrait("warrior", {256, 256}, rgb(0xf0a030), 3.1f), 1);
    // Inset by half the stroke's width, so the frame ends flush with the 256-pixel picture.
    return canvas.rect({4, 4}, {248, 248}, 20).stroke(kEdge, 8).image();
}

} // namespace bake::posters
