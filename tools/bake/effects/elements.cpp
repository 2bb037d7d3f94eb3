/*
 * Draws seven effects of fire, storm, rubble and tower shots, and lists them for the bake. Most
 * are built from soft puffs, which `billows` draws, with lights and flying pieces over them. The
 * meteor is two scenes joined at a fixed moment. The storm cloud has to come back to its start,
 * while the others simply run out.
 */
#include "effects/effect.hpp"
#include "effects/shapes.hpp"

#include <algorithm>
#include <cmath>

// Fire, weather, earth and falling masonry, and the shots of towers.
namespace bake::effects {
namespace {

constexpr Palette kBark{{0x3c2410, 0x74481e, 0xb0803c, 0xf0dca0}};
constexpr Colour kStone = rgb(0xb0a89c), kTimber = rgb(0x96602c), kEarth = rgb(0x6c4824);

// Shared by the falling masonry and the thorns. The sizes are halved or doubled by nothing but the
// mote's own size, and each piece spins once in its life.
void debris(Sketch& sketch, int count, float distance, float height, vec2 size, Colour colour, float time) {
    sketch.paint(fadeOut(time, 0.75f), [&](Canvas& canvas) {
        for (const Mote& piece : swarm(count, time))
            shard(canvas, thrown(piece, distance, height), size * piece.size, piece.turns + piece.age, colour);
    });
}

void fallingStar(Sketch& sketch, float time) {
    // The head flies in a straight line from (-30, -96) to (0, -8).
    const vec2 course{-30, -88}, head = course * (1 - time) + vec2(0, -8);
    sketch.light(kFire, 1, [&](Canvas& canvas) {
        const Canvas::Scope scope(canvas);
        // A course of 30 across and 88 down leans by about 19 degrees, so the flames trail back
        // along it. Change the two together.
        canvas.translate(head).rotate(-19);
        // The middle flame comes last and lies over the other two. It is 20 wide and 72 high,
        // against 12 and 48 for those at the sides.
        for (const float side : {-1.f, 1.f, 0.f})
            flame(canvas, {7 * side, 12 - 4 * std::abs(side)}, 20 - 8 * std::abs(side), 72 - 24 * std::abs(side),
                  1.7f * time + side / 3);
        glow(canvas, {0, 0}, {17, 17});
    });
    sketch.billows(kFire, 0, {{head, 9, 0.4f}});
}

void explosion(Sketch& sketch, float time) {
    sketch.paint(fadeOut(time), [&](Canvas& canvas) { glow(canvas, {0, 0}, vec2(46, 23), rgb(0x1c0c04, 0.85f)); });
    sketch.light(kFire, fadeOut(during(time, 0, 0.6f), 0.3f),
                 [&](Canvas& canvas) { groundRing(canvas, 70 * easeOut(time), 6 * (1 - time)); });
    // Soot before fire, so that the fireball lies over its own smoke at first.
    sketch.billows(kSoot, during(time, 0.45f, 1), Plume{14, 44, 56, 18, 0.8f}.at(time), during(time, 0.1f, 0.4f));
    // The last value falls from 1.3 to 0.3, so the fireball cools as it spreads. It starts 15% of
    // the way through its growth, so there is something to see at once.
    const Plume fireball{23, 48, 36, 20, 1.3f - 1.0f * time};
    sketch.billows(kFire, during(time, 0.35f, 0.85f), fireball.at(mix(0.15f, 1.f, time)));
    sketch.light(kGold, fadeOut(time), [&](Canvas& canvas) {
        glow(canvas, {0, -14}, vec2(44 * (1 - during(time, 0, 0.35f))));
        for (const Mote& ember : swarm(12, time))
            canvas.circle(thrown(ember, 62, 52), 1.5f * ember.size).fill(white());
    });
}

// Lands on its fourth frame: with the thump of its sound, and just as a dragon's breath arrives.
void meteor(Sketch& sketch, float time) {
    // A share of the whole run, not a frame number. Changing this or the 13 frames in the table
    // moves the frame on which the meteor lands.
    constexpr float kImpact = 0.25f;
    if (time < kImpact)
        fallingStar(sketch, during(time, 0, kImpact));
    else
        explosion(sketch, during(time, kImpact - 0.04f, 1));
}

// Also covers a soldier turning into a sheep, so it is dust and no fire.
void collapse(Sketch& sketch, float time) {
    sketch.billows(kDust, during(time, 0.35f, 1), Plume{24, 46, 56, 19}.at(mix(0.12f, 1.f, time)));
    debris(sketch, 8, 62, 54, {3.8f, 3.2f}, kStone, time);
    debris(sketch, 5, 56, 62, {6.5f, 1.7f}, kTimber, time);
}

void stormCloud(Sketch& sketch, float time) {
    const auto bank = [&](int count, float halfWidth, float y, float radius, float tone) {
        std::vector<Puff> puffs;
        for (const Mote& mote : endlessSwarm(count, 0)) {
            // Puffs shrink towards the ends of the bank, down to 45% at the very edge, which
            // rounds off the cloud.
            const float across = 2 * mote.turns - 1, fullness = 1 - 0.55f * across * across;
            // The bank's swarm stands still at 0; only this small circle moves a puff. It makes
            // one whole turn, so the loop closes without a jump.
            const vec2 roll = toward(time + mote.age) * vec2(2, 1.2f);
            puffs.push_back(
                {vec2(across * halfWidth, y * fullness * mote.size) + roll, radius * fullness * mote.size, tone});
        }
        return puffs;
    };
    // Two flashes in a loop, at their brightest at times 0.125 and 0.625. Between them the sine is
    // negative and the floor keeps the sky dark, so `side` can switch at 0.5 unseen.
    const float flash = std::pow(std::max(0.f, std::sin(2 * kTau * time)), 2.f);
    const float side = time < 0.5f ? -1 : 1;
    sketch.paint(0.75f, [&](Canvas& canvas) {
        // Each drop falls twice in a loop. A whole number is needed here for the last frame to
        // lead into the first.
        for (const Mote& drop : endlessSwarm(34, 2 * time)) {
            const vec2 top{(2 * drop.turns - 1) * 62 - 9 * drop.age, 8 + 44 * drop.age};
            streak(canvas, top, top + vec2(-2.6f, 13), 1.3f, rgb(0xd0e8ff, fadeOut(drop.age, 0.5f)));
        }
    });
    sketch.billows(kSoot, 0, bank(9, 58, -16, 25, 1));
    sketch.billows(kSoot, 0, bank(13, 74, 0, 21, 0.75f));
    // Drawn between the banks, so the front bank partly hides the lightning.
    sketch.light(kArcane, flash, [&](Canvas& canvas) {
        glow(canvas, {26 * side, 0}, {32, 15}, white(0.55f));
        // The number made from the time differs from frame to frame, so the bolt keeps changing
        // its shape.
        crackedLine(canvas, {6 * side, -10}, {56 * side, 4}, 2.2f, int(time * 100));
    });
    sketch.billows(kSoot, 0, bank(10, 56, 13, 14, 0.55f));
}

void thorns(Sketch& sketch, float time) {
    std::vector<Mote> roots = swarm(9, time, 0.15f);
    // From the back to the front, so that nearer thorns overlap the ones behind.
    std::ranges::sort(roots, {}, [](const Mote& root) { return toward(root.turns).y; });
    sketch.paint(fadeOut(time, 0.75f), [&](Canvas& canvas) {
        glow(canvas, {0, 0}, {34, 17}, rgb(0x2c1808, 0.8f));
        for (const Mote& root : roots) {
            const vec2 foot = onGround(root.turns, 24 * root.reach);
            // A thorn shoots up in the first quarter of its life and starts to sink back after
            // 0.55.
            const float grown = easeOut(during(root.age, 0, 0.25f)) * fadeOut(root.age, 0.55f);
            // Thorns lean outwards by half their distance from the middle: one at x 20 ends with
            // its tip at x 30. The clods after it cover its foot.
            spike(canvas, foot, foot + vec2(foot.x * 0.5f, -40 * root.size) * grown, 5 + 4 * grown, kBark);
            shard(canvas, foot + vec2(-2, 2), {3.6f, 2}, 0, kEarth);
            shard(canvas, foot + vec2(3, 2.5f), {2.6f, 1.8f}, 0.1f, kEarth);
        }
    });
    debris(sketch, 8, 38, 30, {1.8f, 1.6f}, kEarth, time);
}

// At the top of a tower, as it shoots.
void towerFlash(Sketch& sketch, float time) {
    const vec2 top{0, -116};
    sketch.light(kArcane, fadeOut(time, 0.4f), [&](Canvas& canvas) {
        glint(canvas, top, 24 * swell(time, 0.15f));
        canvas.circle(top, 20 * easeOut(time)).stroke(white(), 3 * (1 - time));
    });
}

void towerBolt(Sketch& sketch, float time) {
    sketch.light(kArcane, fadeOut(time, 0.3f), [&](Canvas& canvas) {
        // Changes with each frame, so that the lightning crackles. Adding a part of its own to
        // each small arc keeps them from all looking alike.
        const int flicker = int(time * 100);
        crackedLine(canvas, kChest, {0, -115}, 4.5f * (1 - time), flicker);
        for (const Mote& arc : swarm(6, time))
            crackedLine(canvas, kChest, kChest + toward(arc.turns + time) * 28.f * arc.reach, 2,
                        flicker + int(9 * arc.turns));
        glow(canvas, kChest, vec2(17 * (1 - time)));
        groundRing(canvas, 24 * easeOut(time), 3 * (1 - time));
    });
}

void towerHex(Sketch& sketch, float time) {
    sketch.billows(kShadow, during(time, 0.2f, 1), Plume{9, 16, 46, 11, 0.7f}.at(time), 0.85f);
    sketch.light(kShadow, fadeOut(time), [&](Canvas& canvas) {
        for (const float claw : {-9.f, 0.f, 9.f}) {
            ribbon(canvas, 4.5f * (1 - time), [&](float along) {
                // The claws are drawn out during the first 0.35 of the run and only thin after
                // that.
                const float cut = along * easeOut(during(time, 0, 0.35f));
                // Each cut curves down and to the left, by 28 units across and 44 down. The outer
                // two are offset by 9 across and 3.6 in height.
                return kChest + vec2(claw + 14 - 28 * cut * cut, 44 * cut - 24 + claw * 0.4f);
            });
        }
    });
}

} // namespace

// The storm cloud states its place of (0, 0) only because the values go by position and the run
// comes after it.
std::vector<Effect> elements() {
    return {
        {"meteor", 13, meteor},
        {"build_crash_small", 10, collapse},
        {"storm_cloud", 8, stormCloud, {0, 0}, Run::loops},
        {"spikes3", 8, thorns},
        {"tower_flash", 5, towerFlash},
        {"tower_bolt", 5, towerBolt},
        {"tower_hex", 7, towerHex},
    };
}

} // namespace bake::effects
