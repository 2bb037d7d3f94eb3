/*
 * Builds the strokes that effects are made of, from glows and ribbons to skulls and spikes. Most
 * shapes with a direction of their own come down to ribbon, which turns a path into a filled
 * outline: streak and flame call it, and burst calls streak. Shapes that move or scale the canvas
 * do so within a Scope, so the next stroke starts from the caller's axes. Several draw nothing
 * below a small size, which lets callers grow them from zero.
 */
#include "effects/shapes.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::effects {

void glow(Canvas& canvas, vec2 centre, vec2 radii, Colour colour) {
    // A scale of zero has no inverse, so a glow that has hardly begun is left out.
    if (radii.x < 0.1f || radii.y < 0.1f) return;
    const Canvas::Scope scope(canvas);
    canvas.translate(centre).scale(radii).circle({0, 0}, 1);
    canvas.fill(Paint::radial({0, 0}, 1,
                              {{0, colour}, {0.45f, withAlpha(colour, colour.a * 0.55f)}, {1, withAlpha(colour, 0)}}));
}

void glint(Canvas& canvas, vec2 centre, float size) {
    canvas.star(centre, 4, size, size * 0.27f).fill(white());
}

void ribbon(Canvas& canvas, float width, const std::function<vec2(float)>& path, Colour colour) {
    constexpr int kSteps = 32;
    // One side fills the outline from the front and the other from the back, so the 66 points run
    // once around the ribbon.
    std::vector<vec2> outline(2 * (kSteps + 1));
    for (int k = 0; k <= kSteps; ++k) {
        const float along = float(k) / kSteps;
        // The heading is measured a little to both sides, so a path is also asked for places from
        // -0.01 to 1.01 and must answer them.
        const vec2 heading = path(along + 0.01f) - path(along - 0.01f);
        // The sine peaks where along squared is 0.5, about 0.71 of the way, and is 0 at both ends.
        const float thickness = width / 2 * std::sin(kPi * along * along);
        // The small addend avoids a division by zero where the path stands still.
        const vec2 side = vec2(-heading.y, heading.x) * thickness / (glm::length(heading) + 1e-5f);
        outline[k] = path(along) + side;
        outline[outline.size() - 1 - k] = path(along) - side;
    }
    canvas.polygon(outline).fill(colour);
}

void streak(Canvas& canvas, vec2 tail, vec2 head, float width, Colour colour) {
    ribbon(
        canvas, width, [&](float along) { return mix(tail, head, along); }, colour);
}

void flame(Canvas& canvas, vec2 foot, float width, float height, float phase) {
    const auto path = [&](float along) {
        // The path runs from the tip down to the foot, which puts the ribbon's thickest part low
        // in the flame. The sway grows with height, so the foot stays put.
        const float up = 1 - along;
        return foot + vec2(0.55f * width * up * std::sin(kTau * (up - phase)), -height * up);
    };
    ribbon(canvas, width, path, white(0.45f));
    // The inner tongue reaches 0.6 of the height. Laid over the outer one it makes the middle
    // denser, and so hotter under Sketch::light.
    ribbon(canvas, width * 0.5f, [&](float along) { return path(0.4f + 0.58f * along); });
}

void burst(Canvas& canvas, vec2 centre, int count, float radius, float time) {
    for (const Mote& mote : swarm(count, time)) {
        const vec2 end = toward(mote.turns) * radius * mix(mote.reach, 1.f, 0.4f);
        // The head runs ahead and the tail catches up with it at time 1. Halfway, the tail is at
        // 0.5 of the way and the head at 0.82.
        streak(canvas, centre + end * time, centre + end * easeOut(time), 4 * mote.size * (1 - time));
    }
}

void risingGlints(Canvas& canvas, const std::vector<Mote>& motes, float radius, float height, float size) {
    for (const Mote& mote : motes)
        glint(canvas, onGround(mote.turns, radius * mote.reach, height * mote.age), size * mote.size * swell(mote.age));
}

void crackedLine(Canvas& canvas, vec2 from, vec2 to, float width, int seed, Colour colour) {
    constexpr int kJoints = 6;
    // The same seed gives the same crack, so it can be drawn again in another frame without
    // jumping.
    Random random(seed);
    vec2 last = from;
    for (int k = 1; k <= kJoints; ++k) {
        const vec2 next = mix(from, to, float(k) / kJoints) + random.inDisc() * glm::distance(from, to) * 0.11f;
        // Each piece is stroked by itself because the width shrinks, from 0.96 of `width` at the
        // first to 0.24 at the last.
        canvas.line({last, next}).stroke(colour, width * (1.1f - float(k) / (kJoints + 1)));
        last = next;
    }
}

void skull(Canvas& canvas, vec2 centre, float radius, float gape) {
    if (radius < 1) return;
    const Canvas::Scope scope(canvas);
    canvas.translate(centre).scale(vec2(radius));
    const Paint bone = Paint::radial({-0.15f, -0.3f}, 1.7f, {{0, white(0.85f)}, {1, white(0.45f)}});
    // The upper teeth end at 1.06. The jaw's middle starts at 1.08 when shut and at 1.26 when
    // `gape` is 1.
    const float jaw = 1.08f + 0.18f * gape;
    canvas
        .spline({{0, -1},
                 {0.78f, -0.7f},
                 {1, 0},
                 {0.86f, 0.55f},
                 {0.55f, 0.7f},
                 {0.46f, 1.02f},
                 {0, 1.06f},
                 {-0.46f, 1.02f},
                 {-0.55f, 0.7f},
                 {-0.86f, 0.55f},
                 {-1, 0},
                 {-0.78f, -0.7f}},
                true)
        .fill(bone);
    canvas.moveTo({-0.6f, 0.85f}).curveTo({-0.5f, jaw}, {0, jaw}).curveTo({0.5f, jaw}, {0.6f, 0.85f});
    canvas.curveTo({0.66f, jaw + 0.5f}, {-0.66f, jaw + 0.5f}, {-0.6f, 0.85f}).fill(white(0.7f));
    // Eyes, nose and gaps between the teeth are cut out as holes, so they come after the bone.
    // Their white doesn't matter, only their shape, and anything drawn earlier on this canvas is
    // erased there too.
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_CLEAR);
    for (const float side : {-1.f, 1.f}) {
        canvas.spline({{side * 0.13f, 0.17f}, {side * 0.68f, -0.16f}, {side * 0.74f, 0.26f}, {side * 0.4f, 0.44f}},
                      true);
        canvas.fill(white()).line({{side * 0.16f, 0.84f}, {side * 0.16f, 1.08f}}).stroke(white(), 0.09f);
    }
    canvas.polygon({{0, 0.4f}, {0.14f, 0.69f}, {-0.14f, 0.69f}}).fill(white());
}

void shard(Canvas& canvas, vec2 centre, vec2 size, float turns, Colour colour) {
    const Canvas::Scope scope(canvas);
    canvas.translate(centre).rotate(360 * turns);
    const vec2 left = size * vec2(-1, 0.1f), top = size * vec2(-0.55f, -0.9f), shoulder = size * vec2(0.7f, -0.75f),
               right = size * vec2(1, 0.3f), bottom = size * vec2(-0.1f, 0.95f);
    // The stroke goes first, so the fill covers its inner half.
    canvas.polygon({left, top, shoulder, right, bottom}).stroke(darker(colour, 0.7f), 1.2f).fill(darker(colour, 0.25f));
    canvas.polygon({left, top, shoulder, size * 0.15f}).fill(lighter(colour, 0.15f));
}

void spike(Canvas& canvas, vec2 foot, vec2 tip, float width, const Palette& palette, float opacity) {
    if (glm::distance(foot, tip) < 1) return;
    // The facets meet along the line from `front` to the tip. At the neck the spike still has 0.7
    // of its width, and it narrows quickly from there.
    const vec2 half{width / 2, 0}, front = foot + vec2(width * 0.1f, width * 0.25f), neck = mix(foot, tip, 0.62f);
    const auto facet = [&](float low, float high) {
        return Paint::linear(foot, tip,
                             {{0, withAlpha(palette.at(low), opacity)}, {1, withAlpha(palette.at(high), opacity)}});
    };
    canvas.polygon({foot - half, neck - half * 0.7f, tip, front}).fill(facet(0.4f, 1));
    canvas.polygon({foot + half, neck + half * 0.7f, tip, front}).fill(facet(0, 0.5f));
    canvas.polygon({foot - half, neck - half * 0.7f, tip, neck + half * 0.7f, foot + half, front});
    canvas.stroke(darker(palette.at(0), 0.45f), 0.7f);
}

void groundRing(Canvas& canvas, float radius, float width, Colour colour) {
    if (radius < 0.1f) return;
    const Canvas::Scope scope(canvas);
    canvas.scale({1, kForeshortening}).circle({0, 0}, radius).stroke(colour, width);
}

void runeRing(Canvas& canvas, float radius, int runes, float turns) {
    const float band = radius * 0.24f;
    groundRing(canvas, radius, 2.6f);
    groundRing(canvas, radius - band, 1.3f);
    for (int k = 0; k < runes; ++k) {
        const Canvas::Scope scope(canvas);
        // The squash is set before the turn, so runes turn flat on the ground and are
        // foreshortened afterwards.
        canvas.scale({1, kForeshortening}).rotate(360 * (turns + float(k) / float(runes)));
        canvas.translate({radius - band / 2, 0});
        // The hashes depend on the rune's number and not on `turns`, so a rune keeps its shape
        // while the ring turns.
        const float size = band * 0.28f, kink = size * (hashed(k, runes) < 0.5f ? 1.f : -1.f);
        canvas.line({{-size, 0}, {size, 0}, {size * (hashed(k) - 0.5f), kink}});
        if (k % 2) canvas.line({{-size, -kink}, {0, 0}});
        canvas.stroke(white(), 1.2f);
    }
}

void starSigil(Canvas& canvas, float radius, int points, int skip, float turns) {
    for (int k = 0; k < points; ++k)
        canvas.line({onGround(turns + float(k) / float(points), radius),
                     onGround(turns + float(k + skip) / float(points), radius)});
    // One stroke for all lines keeps the crossings from becoming brighter than the rest.
    canvas.stroke(white(0.9f), 1.2f);
}

void shaft(Canvas& canvas, float radius, float height, Colour colour) {
    const float foot = radius * kForeshortening;
    // A tall half glow stands above the ground and a flat one lies below it. They have the same
    // centre and width, so they match at y = 0, and the clip keeps them from overlapping.
    for (const bool above : {true, false}) {
        const Canvas::Scope scope(canvas);
        canvas.rect({-radius, above ? -height : 0}, {2 * radius, above ? height : foot}).clip();
        glow(canvas, {0, 0}, {radius, above ? height : foot}, colour);
    }
}

} // namespace bake::effects
