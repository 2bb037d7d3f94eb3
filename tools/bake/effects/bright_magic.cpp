/*
 * Draws the frames of twelve effects and lists them for the bake. Each drawing function works its
 * picture out afresh from a time that its formulas treat as running from 0 to 1, and keeps nothing
 * between calls. It adds layers to the sketch in order, `paint` with colours of its own and
 * `light` with a palette and a strength. Up is negative y, and `onGround` takes an angle in turns,
 * a radius and a height. `spiral`, `coin` and `wing` are shared pieces; the table at the end ties
 * the others to names and frame counts.
 */
#include "effects/effect.hpp"
#include "effects/shapes.hpp"

#include <cmath>

// Healing, raising, rewards and plain sorcery: gold, white and blue, and mostly on the rise.
namespace bake::effects {
namespace {

// A ribbon that climbs while it winds inwards. Its tail is at time squared and its head at the
// eased time, so the tail sets off slowly: halfway through, it has made a quarter of the climb.
// The full climb takes 1.6 turns and narrows the radius to 70%.
void spiral(Canvas& canvas, float turns, float radius, float height, float time, float width) {
    ribbon(canvas, width, [&](float along) {
        const float climbed = mix(time * time, easeOut(time), along);
        return onGround(turns + 1.6f * climbed, radius * (1 - 0.3f * climbed), height * climbed);
    });
}

void coin(Canvas& canvas, vec2 centre, float radius, float turns) {
    // The width of a turning disc follows the cosine of its angle. At a quarter turn that is 0,
    // and the floor of 0.2 keeps a sliver of the edge in view.
    const float face = std::max(0.2f, std::abs(std::cos(kTau * turns)));
    const Canvas::Scope scope(canvas);
    canvas.translate(centre).rotate(25 * std::sin(kPi * turns));
    // The disc shifted by (1, 0.4) is the coin's thickness. Both outlines come before both fills,
    // which cover their inner halves and leave one dark edge around the whole coin.
    canvas.ellipse({1, 0.4f}, {radius * face, radius}).stroke(rgb(0x5c3408), 1.6f);
    canvas.ellipse({0, 0}, {radius * face, radius}).stroke(rgb(0x5c3408), 1.6f);
    canvas.ellipse({1, 0.4f}, {radius * face, radius}).fill(rgb(0xc88414));
    canvas.ellipse({0, 0}, {radius * face, radius});
    canvas.fill(Paint::linear(vec2(-radius), vec2(radius),
                              {{0.15f, rgb(0xfffad0)}, {0.5f, rgb(0xffd23c)}, {1, rgb(0xe89818)}}));
    canvas.ellipse({0, 0}, vec2(face, 1) * radius * 0.62f).stroke(rgb(0xc07c10), 0.8f);
}

void money(Sketch& sketch, float time) {
    const auto leap = [&](float side, float height) {
        // The sine peaks at about time 0.68 and is back to 0.75 at time 1, so a coin rises and
        // then starts to drop. With a height of 34 it goes from -40 up to -74 and ends near -65.
        return vec2(side * easeOut(time), -40 - height * std::sin(2.3f * time));
    };
    sketch.light(kGold, fadeOut(time), [&](Canvas& canvas) {
        // These sparkles ride on the middle coin's path, though with a lower leap of 28.
        for (const Mote& mote : swarm(5, time, 0.5f))
            glint(canvas, leap(0, 28) + toward(mote.turns) * 19.f * mote.reach, 5 * swell(mote.age));
    });
    sketch.paint(fadeOut(time, 0.72f), [&](Canvas& canvas) {
        // The coins grow to full size in the first fifth, so that they do not pop into view.
        const float grown = easeOut(during(time, 0, 0.2f));
        coin(canvas, leap(-15, 23), 4.6f * grown, 1.3f * time + 0.2f);
        coin(canvas, leap(15, 19), 4.6f * grown, 0.6f - 1.1f * time);
        coin(canvas, leap(0, 34), 7 * grown, 1.5f * time);
    });
}

void levelUp(Sketch& sketch, float time) {
    sketch.paint(swell(time), [](Canvas& canvas) { shaft(canvas, 26, 100, rgb(0xfff0a0, 0.8f)); });
    sketch.light(kGold, fadeOut(time, 0.7f), [&](Canvas& canvas) {
        groundRing(canvas, 32 * easeOut(time), 5 * (1 - time));
        risingGlints(canvas, swarm(10, time, 0.5f), 28, 70, 5);
        // Three chevrons, each setting off 0.12 after the one before. As `rise` reaches 1 they
        // come to rest at -88, -75 and -62, so the first stays on top, and it is also the
        // brightest.
        for (int k = 0; k < 3; ++k) {
            const float rise = easeOut(during(time, 0.12f * float(k), 1));
            // `half` reaches its full 15 when the rise is half done.
            const float y = -22 - (66 - 13 * float(k)) * rise, half = 15 * std::min(1.f, 2 * rise);
            canvas.polygon(
                {{0, y - half * 0.7f}, {half, y}, {half, y + 6}, {0, y + 6 - half * 0.7f}, {-half, y + 6}, {-half, y}});
            canvas.fill(white(0.95f - 0.2f * float(k)));
        }
    });
}

// Also laid on additively as the pulse of an aura.
void healing(Sketch& sketch, float time) {
    sketch.paint(swell(time), [](Canvas& canvas) { glow(canvas, kChest, {22, 32}, rgb(0xe8fff0, 0.5f)); });
    sketch.light(kSpirit, fadeOut(time, 0.7f), [&](Canvas& canvas) {
        spiral(canvas, 0.1f, 21, 52, time, 2.4f);
        for (const Mote& mote : swarm(6, time, 0.45f)) {
            const vec2 centre = onGround(mote.turns, 20 * mote.reach, 16 + 42 * mote.age);
            // Arm and stroke shrink together, so a cross keeps its shape as it comes and goes. The
            // stroke after the second line covers both lines.
            const float arm = 4.6f * mote.size * swell(mote.age);
            canvas.line({centre - vec2(arm, 0), centre + vec2(arm, 0)});
            canvas.line({centre - vec2(0, arm), centre + vec2(0, arm)}).stroke(white(), arm * 0.65f);
        }
    });
}

// A holy blow on the undead.
void smite(Sketch& sketch, float time) {
    sketch.light(kGold, fadeOut(time, 0.4f), [&](Canvas& canvas) {
        groundRing(canvas, 25 * easeOut(time), 4 * (1 - time));
        burst(canvas, kChest, 9, 30, time);
    });
    sketch.light(kHoly, fadeOut(time, 0.5f), [&](Canvas& canvas) {
        const float size = swell(time, 0.2f);
        const vec2 hilt{0, -40};
        // The long arm points down, which makes an upright cross: its foot is at y 4 and its top
        // at -70. Each streak starts a little beyond the hilt on the far side, so the four overlap
        // there and leave no hole. The arms start at 60% of their length.
        for (const vec2 tip : {vec2(0, 44), vec2(0, -30), vec2(-22, 0), vec2(22, 0)})
            streak(canvas, hilt + tip * (0.6f + 0.4f * size), hilt - tip * 0.15f, 7 * size);
    });
}

void resurrectionSeal(Sketch& sketch, float time) {
    const float radius = 54 * easeOut(during(time, 0, 0.35f));
    sketch.paint(swell(time), [&](Canvas& canvas) {
        // Half as high as it is wide, so that it lies flat on the ground like the ring above it.
        glow(canvas, {0, 0}, vec2(1.1f, 0.55f) * radius, rgb(0xfff4c0, 0.8f));
    });
    sketch.light(kGold, fadeOut(time), [&](Canvas& canvas) {
        // The opposite signs make the ring and the star turn against each other.
        runeRing(canvas, radius, 16, 0.08f * time);
        starSigil(canvas, radius * 0.75f, 8, 3, -0.1f * time);
    });
}

void wing(Canvas& canvas, vec2 shoulder, float side, float spread) {
    for (int feather = 0; feather < 6; ++feather) {
        const float k = float(feather);
        // Every feather starts at 0.2 turns, pointing down, and swings to its own angle as
        // `spread` goes to 1: -0.13 turns for the first and 0.12 for the last. Lengths fall from
        // 46 to 21, so the top feather is the longest. `side` mirrors the wing.
        const vec2 tip = toward(mix(0.2f, -0.13f + 0.05f * k, spread)) * vec2(side, 1) * (46 - 5 * k);
        // The sine lifts the middle of the feather by 7 units and leaves both ends where they are.
        ribbon(
            canvas, 5.5f, [&](float along) { return shoulder + tip * along - vec2(0, 7 * std::sin(kPi * along)); },
            white(0.85f));
    }
}

void resurrectionWings(Sketch& sketch, float time) {
    const vec2 heart{0, -36 - 44 * easeOut(time)};
    sketch.paint(swell(time), [](Canvas& canvas) { shaft(canvas, 36, 125, rgb(0xfffbe0, 0.85f)); });
    // The wings are still folded at the start, so they fade in over the first quarter while they
    // begin to open.
    sketch.light(kHoly, smoothstep(0.f, 0.25f, time) * fadeOut(time, 0.65f), [&](Canvas& canvas) {
        for (const float side : {-1.f, 1.f})
            wing(canvas, heart + vec2(4 * side, 0), side, easeOut(during(time, 0, 0.65f)));
        canvas.ellipse(heart - vec2(0, 25), {10, 3.5f}).stroke(white(), 1.8f);
        glint(canvas, heart, 12);
    });
    sketch.light(kGold, 1, [&](Canvas& canvas) { risingGlints(canvas, swarm(12, time, 0.55f), 44, 65, 4.5f); });
}

// Blessings, curses and wards all show this pair, so it takes no side.
void enchantmentSeal(Sketch& sketch, float time) {
    const float radius = 58 * easeOut(during(time, 0, 0.55f));
    sketch.light(kArcane, fadeOut(time, 0.5f), [&](Canvas& canvas) {
        glow(canvas, {0, 0}, vec2(1, kForeshortening) * radius, white(0.3f * (1 - time)));
        runeRing(canvas, radius, 18, 0.1f * time);
        starSigil(canvas, radius * 0.75f, 7, 2, -0.12f * time);
    });
}

void enchantmentSparks(Sketch& sketch, float time) {
    sketch.light(kArcane, 1, [&](Canvas& canvas) {
        glint(canvas, {0, -14}, 26 * swell(during(time, 0, 0.5f), 0.2f));
        for (const Mote& mote : swarm(14, time, 0.3f)) {
            // The trail is the mote's own path at 60% to 100% of its age, so it ends exactly at
            // the glint. At age 0.5 it reaches from height 10.5 up to 18.5. Squaring the age keeps
            // a spark low at first.
            const auto path = [&](float along) {
                const float age = mote.age * mix(0.6f, 1.f, along);
                return onGround(mote.turns + 0.18f * age, 56 * mote.reach * easeOut(age), 6 + 50 * age * age);
            };
            ribbon(canvas, 2.6f * swell(mote.age), path, white(0.7f));
            glint(canvas, path(1), 5.5f * mote.size * swell(mote.age));
        }
    });
}

// Air closing on a unit that is about to be dragged away.
void vortex(Sketch& sketch, float time) {
    sketch.light(kFrost, swell(time, 0.4f), [&](Canvas& canvas) {
        for (int k = 0; k < 5; ++k) {
            const float level = float(k);
            ribbon(canvas, 3.4f, [&](float along) {
                // The bands tighten with time: the lowest from 13.8 to 6.6 and the highest from
                // 34.5 to 16.5. Each covers 0.7 of a turn and starts 11 units above the one below,
                // so they form a funnel.
                const float radius = (12 + 4.5f * level) * (1.15f - 0.6f * time);
                return onGround(0.37f * level + 1.3f * time + 0.7f * along, radius, 3 + 11 * level + 4 * along);
            });
        }
    });
}

// The game turns this to point away from its victims, so it rolls to the left.
void forceWave(Sketch& sketch, float time) {
    sketch.light(kRose, fadeOut(time, 0.5f), [&](Canvas& canvas) {
        for (int k = 0; k < 3; ++k) {
            const float rolled = easeOut(during(time, 0.12f * float(k), 1));
            // The radii are 105, 88 and 71 about a centre at x 42, so the leading crest ends at x
            // -63.
            const float radius = (105 - 17 * float(k)) * rolled, width = (9 - 2.8f * float(k)) * rolled;
            std::vector<vec2> crescent;
            for (int step = 0; step < 40; ++step) {
                // One trip around a circle traces the outline. Its x moves along the arc, 0.075
                // turns to either side of left, and its y moves across the thickness. The squared
                // y, with its sign kept, is 0 at both ends and draws them out to points.
                const vec2 round = toward(float(step) / 40);
                crescent.push_back(vec2(42, 0) + toward(0.5f + 0.075f * round.x) *
                                                     (radius + width / 2 * round.y * std::abs(round.y)));
            }
            canvas.polygon(crescent).fill(white(0.85f - 0.15f * float(k)));
        }
        for (const Mote& mote : swarm(7, time, 0.2f)) {
            const vec2 end = toward(0.44f + 0.12f * mote.turns) * 95.f * mote.reach;
            streak(canvas, vec2(42, 0) + end * mote.age, vec2(42, 0) + end * easeOut(mote.age), 1.2f);
        }
    });
}

void heartBurst(Sketch& sketch, float time) {
    sketch.light(kRose, fadeOut(time, 0.45f), [&](Canvas& canvas) {
        burst(canvas, kChest, 11, 34, time);
        // This comes after the burst, which is placed in the sketch's own units. From here on the
        // heart is drawn in small units about its centre: up the left lobe from the tip to the
        // notch, and down the right.
        canvas.translate(kChest).scale(vec2(5 + 13 * easeOut(time)));
        canvas.moveTo({0, 1})
            .curveTo({-1.9f, -0.3f}, {-0.6f, -1.5f}, {0, -0.45f})
            .curveTo({0.6f, -1.5f}, {1.9f, -0.3f}, {0, 1});
        // The fill is gone by time 0.6, while the outline thins until the end.
        canvas.close().fill(white(fadeOut(during(time, 0, 0.6f), 0.2f))).stroke(white(), 0.2f * (1 - time));
    });
}

void teleport(Sketch& sketch, float time) {
    const float open = swell(time, 0.25f);
    sketch.light(kShadow, fadeOut(time, 0.7f), [&](Canvas& canvas) {
        shaft(canvas, 24 * open, 130, white(0.9f));
        // The upper end falls with time squared, from -135 through about -101 at half time to the
        // ground, so the beam drains downwards while the glints rise.
        streak(canvas, {0, -135 * (1 - time * time)}, {0, 6}, 9 * open * open);
        groundRing(canvas, 33 * easeOut(time), 4 * (1 - time));
        // A hoop narrows to half its width as it rises 80 units.
        for (const Mote& hoop : swarm(3, time, 0.4f))
            canvas.ellipse({0, -80 * hoop.age}, vec2(26, 9) * (1 - 0.5f * hoop.age))
                .stroke(white(), 2.2f * swell(hoop.age));
        risingGlints(canvas, swarm(9, time, 0.5f), 30, 90, 4);
    });
}

} // namespace

// An entry without a place is shown with its centre on the spot on the ground. The names that end
// in "_back" and "_front" split one spell into two layers, so keep their drawings in step when
// changing either.
std::vector<Effect> brightMagic() {
    return {
        {"money", 24, money, {0, -30}},
        {"levelup", 12, levelUp, {0, -100}},
        {"magic_blessing_hero_front", 10, healing},
        {"magic_wither_target_back", 6, smite},
        {"magic_resurection_target_back", 10, resurrectionSeal},
        {"magic_resurection_target_front", 11, resurrectionWings, {0, -98}},
        {"magic_energy_blast_cast_back", 8, enchantmentSeal},
        {"magic_energy_blast_cast_front", 8, enchantmentSparks},
        {"magic_energy_blast_target_front", 6, heartBurst},
        {"magic_invisible_cast", 7, vortex},
        {"magic_teleport_target", 9, teleport, {0, -100}},
        {"wave", 9, forceWave},
    };
}

} // namespace bake::effects
