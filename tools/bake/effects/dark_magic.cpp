/*
 * Draws eight effects of death and decay and lists them for the bake. As a rule a dark or coloured
 * layer goes down first and the bright one follows, since the order of the calls is the order of
 * the layers. Motion comes from the time alone: a swarm gives each mote an age, and ribbons sample
 * the same path at slightly earlier ages to show where a mote has just been. The table at the end
 * gives each drawing its name, length and place.
 */
#include "effects/effect.hpp"
#include "effects/shapes.hpp"

#include <cmath>

// Necromancy, plague and wrath: violet, crimson and sickly yellow.
namespace bake::effects {
namespace {

// Stolen life, winding in to the thief.
void lifeGathered(Sketch& sketch, float time) {
    const vec2 heart{0, -32};
    sketch.light(kShadow, swell(time, 0.6f),
                 [&](Canvas& canvas) { canvas.circle(heart, 27 * (1 - time * time)).stroke(white(0.5f), 2); });
    sketch.light(kBlood, 1, [&](Canvas& canvas) {
        for (const Mote& mote : swarm(7, time, 0.3f)) {
            ribbon(canvas, 3 * swell(mote.age, 0.6f), [&](float along) {
                // The tail lags the head by 0.4 of a life. It may be younger than 0, which puts it
                // outside the starting radius: at age 0.1 the tail is at -0.3, so 36 units out
                // while the head is at 25. A new strand thus has its full length at once.
                const float age = mote.age - 0.4f * (1 - along);
                // At age 1 the radius is 0, so each strand ends in the heart.
                return heart + toward(mote.turns + 0.45f * age) * 28.f * (1 - age);
            });
        }
        glow(canvas, heart, vec2(14 * swell(time, 0.75f)));
    });
}

// The victim's ghost, tugged half out of it.
void lifeTorn(Sketch& sketch, float time) {
    const vec2 head{0, -36 - 36 * easeOut(time)};
    sketch.light(kBlood, fadeOut(time), [&](Canvas& canvas) {
        for (int k = 0; k < 3; ++k) {
            ribbon(canvas, 3.4f * swell(time), [&](float along) {
                // The three strands sway a third of a cycle apart. The sway is about 17 units wide
                // at the foot and 2 at the head, so they gather just below the skull.
                const float sway = 15 * std::sin(kTau * (0.8f * along + float(k) / 3 - time)) * (1.15f - along);
                // The lower end rises too, from -4 to -44, but with time squared, so the strands
                // first stretch and then follow the ghost.
                return vec2(sway, mix(-4 - 40 * time * time, head.y + 10, along));
            });
        }
    });
    sketch.light(kShadow, swell(time, 0.4f), [&](Canvas& canvas) { skull(canvas, head, 9.5f, time); });
}

void summoningSeal(Sketch& sketch, float time) {
    const float radius = 58 * easeOut(during(time, 0, 0.35f));
    // Laid down first, so the violet lines of the seal stand out against the dark.
    sketch.paint(fadeOut(time), [&](Canvas& canvas) {
        glow(canvas, {0, 0}, vec2(1.15f, 0.57f) * radius, rgb(0x14041f));
    });
    sketch.light(kShadow, fadeOut(time), [&](Canvas& canvas) {
        runeRing(canvas, radius, 15, -0.07f * time);
        starSigil(canvas, radius * 0.75f, 5, 2, 0.25f + 0.08f * time);
    });
}

void summonedSpirits(Sketch& sketch, float time) {
    sketch.light(kShadow, fadeOut(time), [&](Canvas& canvas) {
        for (const Mote& mote : swarm(9, time, 0.25f)) {
            const float size = swell(mote.age) * mote.size;
            flame(canvas, onGround(mote.turns, 44), 9 * size, 36 * size, 2 * time + mote.turns);
        }
    });
    sketch.light(kSpirit, fadeOut(time, 0.7f), [&](Canvas& canvas) {
        for (const Mote& mote : swarm(3, time, 0.25f)) {
            // Over its life a spirit climbs from height 12 to 84 and drifts from 14 to 34 units
            // out.
            const auto path = [&](float age) {
                return onGround(mote.turns + 0.4f * age, 14 + 20 * age, 12 + 72 * age);
            };
            const float size = easeOut(during(mote.age, 0, 0.4f)) * fadeOut(mote.age, 0.8f);
            // The tail's lag is scaled by the size, so a spirit that is still tiny drags no long
            // trail behind it.
            ribbon(
                canvas, 9 * size, [&](float along) { return path(mote.age - 0.45f * (1 - along) * size); },
                white(0.3f));
            skull(canvas, path(mote.age), 8.5f * size, mote.age);
        }
    });
}

void plague(Sketch& sketch, float time) {
    sketch.billows(kVenom, during(time, 0.35f, 1), Plume{24, 54, 18, 16, 0.95f}.at(time), 0.85f);
    sketch.paint(fadeOut(time, 0.75f), [&](Canvas& canvas) {
        for (const Mote& mote : swarm(11, time, 0.55f)) {
            const vec2 centre = onGround(mote.turns, 46 * mote.reach, 16 + 42 * mote.age);
            const float radius = 4.4f * mote.size * easeOut(mote.age);
            canvas.circle(centre, radius).fill(rgb(0xc8f040, 0.45f)).stroke(rgb(0xf0ffa0), 0.9f);
            // The highlight sits up and to the left, as subtracting one number from a point moves
            // both its coordinates.
            canvas.circle(centre - radius * 0.35f, radius * 0.25f).fill(white());
        }
    });
}

// The ground splits, and a red skull laughs over it.
void quake(Sketch& sketch, float time) {
    const float spread = easeOut(during(time, 0, 0.4f));
    // Called twice with the same ends and the same k, so the bright cracks follow the dark ones.
    // At widths of 5.5 and 2.2 a dark rim of about 1.6 stays on either side. The cracks reach 54
    // and 70 units in turn.
    const auto cracks = [&](Canvas& canvas, float width, Colour colour) {
        for (int k = 0; k < 9; ++k)
            crackedLine(canvas, onGround(float(k) / 9, 10),
                        onGround(float(k) / 9 + 0.03f, (54 + 16 * float(k % 2)) * spread), width, k, colour);
    };
    sketch.paint(fadeOut(time), [&](Canvas& canvas) { cracks(canvas, 5.5f, rgb(0x2c140c)); });
    sketch.light(kFire, fadeOut(time, 0.35f), [&](Canvas& canvas) {
        cracks(canvas, 2.2f, white());
        groundRing(canvas, 72 * easeOut(time), 5 * (1 - time), white(0.6f));
    });
    const vec2 head{0, -52 - 26 * easeOut(time)};
    sketch.paint(fadeOut(time),
                 [&](Canvas& canvas) { canvas.circle(head + vec2(0, 2), 15 * spread).fill(rgb(0x28000a)); });
    sketch.light(kBlood, fadeOut(time),
                 [&](Canvas& canvas) { skull(canvas, head, 18 * spread, std::abs(std::sin(8 * time))); });
}

void bloodPool(Sketch& sketch, float time) {
    const float spread = easeOut(during(time, 0, 0.5f));
    sketch.paint(fadeOut(time), [&](Canvas& canvas) {
        std::vector<vec2> shore;
        // Twelve uneven radii make a ragged shore. The number of points so far gives each its
        // angle, so the 12 below must match the length of this list.
        for (const float reach : {30, 22, 27, 19, 29, 25, 20, 31, 23, 26, 18, 24})
            shore.push_back(onGround(float(shore.size()) / 12, reach * spread));
        canvas.spline(shore, true);
        // The drops join the shore's path, so a single stroke and fill covers them all.
        for (const Mote& drop : swarm(7, time))
            canvas.ellipse(onGround(drop.turns, (29 + 8 * drop.reach) * spread), vec2(2.8f, 1.5f) * drop.size);
        canvas.stroke(rgb(0x38040e), 1.4f).fill(Paint::radial({0, 0}, 30, {{0, rgb(0x500414)}, {1, rgb(0xa81428)}}));
        for (const Mote& ripple : swarm(3, time, 0.5f))
            groundRing(canvas, 19 * spread * ripple.age, 1.3f, rgb(0xf05858, 1 - ripple.age));
        glow(canvas, vec2(-10, -5) * spread, vec2(8, 2.2f) * spread, rgb(0xffc0b8, 0.7f));
    });
}

void bone(Canvas& canvas, vec2 centre, float turns) {
    const Canvas::Scope scope(canvas);
    // The shaft and the four knuckles form one path. The fill comes after the stroke and covers
    // the outlines inside, which leaves a single silhouette.
    canvas.translate(centre).rotate(360 * turns).rect({-4, -1}, {8, 2});
    for (const vec2 knuckle : {vec2(-4, -1), vec2(-4, 1), vec2(4, -1), vec2(4, 1)})
        canvas.circle(knuckle, 1.4f);
    canvas.stroke(rgb(0x40302c), 1.2f).fill(rgb(0xf6eed8));
}

// A skeleton bursting out of its corpse.
void boneSpray(Sketch& sketch, float time) {
    sketch.paint(fadeOut(time, 0.7f), [&](Canvas& canvas) {
        for (const Mote& drop : swarm(20, time, 0.25f)) {
            const auto path = [&](float along) {
                // The copy is made up to 0.09 younger, so the ribbon runs along the drop's own
                // flight and ends where the drop is now. The dark ribbon shows as an edge around
                // the narrower bright one.
                Mote earlier = drop;
                earlier.age -= 0.09f * (1 - along);
                return thrown(earlier, 32, 42);
            };
            ribbon(canvas, 4.4f * drop.size, path, rgb(0x700818));
            ribbon(canvas, 2.4f * drop.size, path, rgb(0xe02838));
        }
        for (const Mote& piece : swarm(5, time))
            bone(canvas, thrown(piece, 38, 50), piece.turns + piece.age);
    });
}

} // namespace

// The two "magic_wither_cast" entries are the seal and the spirits over it. They have ten frames
// each, so one time means the same moment in both.
std::vector<Effect> darkMagic() {
    return {
        {"magic_drain_life_cast", 8, lifeGathered, {0, -60}},
        {"magic_drain_life_target", 9, lifeTorn, {0, -70}},
        {"magic_wither_cast_back", 10, summoningSeal},
        {"magic_wither_cast_front", 10, summonedSpirits, {15, -70}},
        {"magic_poison_cast", 10, plague},
        {"skull_red", 9, quake},
        {"blood_pool_big", 12, bloodPool},
        {"blood_skelet_spray1", 8, boneSpray},
    };
}

} // namespace bake::effects
