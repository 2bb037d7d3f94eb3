/*
 * Draws the markings that units wear and lists them for the baker, which calls a drawing once per
 * frame with a time from 0 to 1. A drawing gets a fresh Sketch and keeps no state, so a frame
 * depends on its time alone. Drawings that loop must look the same at time 0 and at 1, and those
 * that stay must end in the shape that is to remain. The halo and the ice each use one drawing for
 * two entries, told apart by its arguments.
 */
#include "effects/effect.hpp"
#include "effects/shapes.hpp"

#include <algorithm>
#include <cmath>

// What a unit wears while a condition lasts. These are seen for long, so they are calm and leave the figure clear.
namespace bake::effects {
namespace {

// Both bubbles take their size and place from these, so the barbs fit the bubble they burst from.
constexpr float kBubbleRadius = 35;
constexpr vec2 kBubbleCentre{0, -26};

// Under a raging unit; the tutorial also points with it.
void rageRing(Sketch& sketch, float time) {
    constexpr int kFlames = 14;
    constexpr float kRadius = 33;
    sketch.paint(1, [](Canvas& canvas) { glow(canvas, {0, 0}, {42, 21}, rgb(0x700808, 0.75f)); });
    sketch.light(kFire, 1, [&](Canvas& canvas) {
        groundRing(canvas, kRadius, 3, white(0.8f));
        for (const Mote& tongue : endlessSwarm(kFlames, time)) {
            // The sine is 0 at birth and at death, so a flame has no size when it starts anew and
            // the loop shows no jump.
            const float size = std::sin(kPi * tongue.age) * tongue.size;
            flame(canvas, onGround(tongue.turns, kRadius, -1), 8 * size, 27 * size, tongue.age);
        }
    });
}

// Three stars circling over a golden ring. The ring and the far stars go behind the figure, the near stars before it.
void haloHalf(Sketch& sketch, float time, bool near) {
    constexpr float kRadius = 23, kOrbitHeight = 14;
    constexpr int kStars = 3;
    if (!near) {
        sketch.paint(1, [](Canvas& canvas) { glow(canvas, {0, 0}, vec2(1.2f, 0.6f) * kRadius, rgb(0xfff0a0, 0.6f)); });
        sketch.light(kGold, 0.9f, [](Canvas& canvas) { groundRing(canvas, kRadius, 1.7f, white(0.85f)); });
    }
    sketch.light(kGold, 1, [&](Canvas& canvas) {
        for (int k = 0; k < kStars; ++k) {
            // One loop moves each star a third of a turn, to where the next one began, so the last
            // frame leads into the first. At time 0 they stand at 0, 1/3 and 2/3 of a turn: the
            // first two are near, the third is far.
            const float turns = (time + float(k)) / kStars;
            if ((fract(turns) < 0.5f) != near) continue;
            ribbon(
                canvas, 1.8f, [&](float along) { return onGround(turns - 0.14f * (1 - along), kRadius, kOrbitHeight); },
                white(0.7f));
            glint(canvas, onGround(turns, kRadius, kOrbitHeight), 5);
        }
    });
}

void bubble(Sketch& sketch, float time) {
    // In the first of six frames the time is 1/6, easeOut gives 0.37 and the radius is 12.8; in
    // the last it is the full 35.
    const float radius = kBubbleRadius * easeOut(time);
    sketch.paint(1, [&](Canvas& canvas) {
        canvas.circle(kBubbleCentre, radius);
        canvas.fill(Paint::radial(kBubbleCentre, radius, {{0.5f, rgb(0x84d4ff, 0.05f)}, {1, rgb(0x84d4ff, 0.5f)}}));
    });
    sketch.light(kArcane, 0.85f, [&](Canvas& canvas) {
        canvas.circle(kBubbleCentre, radius).stroke(white(0.85f), 3.2f - 2 * time);
        ribbon(canvas, 3, [&](float along) {
            return kBubbleCentre + toward(0.3f + 0.22f * time + 0.18f * along) * radius * 0.8f;
        });
        glint(canvas, kBubbleCentre + toward(0.12f) * radius * 0.8f, 3.5f);
    });
}

// The bubble bristles as it throws a blow back. The game swells and fades it.
void barbedBubble(Sketch& sketch, float time) {
    sketch.light(kBlood, 1, [&](Canvas& canvas) {
        canvas.translate(kBubbleCentre).rotate(20 * time);
        canvas.star({0, 0}, 14, kBubbleRadius + 11, kBubbleRadius - 2).fill(white(0.75f));
        // SOURCE replaces what is there instead of blending with it, so the disc hollows out the
        // star and only a rim and its points keep their strength.
        cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
        canvas.circle({0, 0}, kBubbleRadius - 4).fill(white(0.08f)).stroke(white(), 2);
    });
}

void frozen(Sketch& sketch, float time, int crystals, float height, float splay) {
    // The swarm is taken at time 0 in every frame, so a crystal's age is fixed and can serve as
    // its delay. Sorting by y draws the far crystals first and lets the near ones overlap them.
    std::vector<Mote> shards = endlessSwarm(crystals, 0);
    std::ranges::sort(shards, {}, [](const Mote& crystal) { return toward(crystal.turns).y; });
    sketch.paint(1, [&](Canvas& canvas) {
        glow(canvas, {0, 0}, vec2(32, 16) * easeOut(time), rgb(0xe0f6ff, 0.9f));
        for (const Mote& crystal : shards) {
            const vec2 foot = onGround(crystal.turns, 16 * crystal.reach);
            // Crystals start one after another but all are full grown at time 1. One of age 0.5
            // starts at 0.2.
            const float grown = easeOut(during(time, 0.4f * crystal.age, 1));
            // Crystals lean outwards by `splay`, and those in front are shorter so that the figure
            // stays in view: a foot at y = 8 takes 17.6 off the height.
            const vec2 growth{foot.x * splay, -height * crystal.size + 2.2f * std::max(0.f, foot.y)};
            spike(canvas, foot, foot + growth * grown, (5 + height / 6) * crystal.size, kFrost, 0.62f);
        }
    });
    sketch.light(kFrost, time, [&](Canvas& canvas) {
        glint(canvas, {-9, -0.7f * height * time}, 5);
        glint(canvas, {11, -0.35f * height * time}, 3.5f);
    });
}

} // namespace

std::vector<Effect> marks() {
    return {
        {"magic_control_undead_target_effect", 10, rageRing, {0, 0}, Run::loops},
        {"magic_shieldOfLight_target_back",
         12,
         [](Sketch& sketch, float time) { haloHalf(sketch, time, false); },
         {0, -12},
         Run::loops},
        {"magic_shieldOfLight_target_front",
         12,
         [](Sketch& sketch, float time) { haloHalf(sketch, time, true); },
         {0, 12},
         Run::loops},
        {"shield", 6, bubble, {0, -20}, Run::stays},
        {"shield_red", 5, barbedBubble, {0, -20}},
        {"ice_1", 5, [](Sketch& sketch, float time) { frozen(sketch, time, 7, 50, 0.45f); }, {0, 0}, Run::stays},
        {"ice_2", 5, [](Sketch& sketch, float time) { frozen(sketch, time, 12, 34, 1.3f); }, {0, 0}, Run::stays},
    };
}

} // namespace bake::effects
