/*
 * Builds the small props out of lathed profiles, boxes, tubes and balls, and adds them to the
 * caller's model. Each one is laid out around its own origin with its front towards negative y,
 * and `place` carries it to its spot, so props can be nested, as the flame is in the brazier.
 * Nothing is kept between calls: irregular shapes come from hashes or from a Random seeded inside
 * the call. Moving props are worked out afresh from `phase`, and each of their parts has to end a
 * loop where it or a like part began.
 */
#include "scenery/props.hpp"

#include "core/noise.hpp"
#include "scenery/architecture.hpp"

#include <cmath>

namespace bake::scenery {

void flame(Model& m, const mat4& place, float phase, Blaze blaze) {
    const Material outer{.colour = mix(rgb(blaze.heart), rgb(blaze.tip), 0.4f),
                         .glow = 1,
                         .pattern = patterns::tipped,
                         .accent = rgb(blaze.tip),
                         .inked = false};
    for (int k = 0; k < 5; ++k) {
        // The tongues beat 0.37 of a loop apart. The sway follows the sine and the height the
        // cosine, so a tip circles instead of swinging to and fro, and both come round after one
        // whole phase.
        const float beat = (phase + 0.37f * float(k)) * kTau, sway = 2.2f * std::sin(beat);
        const vec3 root = k == 0 ? vec3(0, 0, 4) : pointOf(onRound(90.f * float(k) + 20, 3.4f, 3));
        const float height = (k == 0 ? 20.f : 12.f) + 3.5f * std::cos(beat);
        m.tube(place, outer, root, root + vec3(root.x * 0.5f - sway, 0, height / 2), root + vec3(sway, 0, height),
               k == 0 ? 4.8f : 3, 0.1f);
    }
    m.tube(place, glowing(blaze.heart), {0, -4.5f, 5}, {0, -5, 9}, {1.5f * std::sin(phase * kTau), -4, 15}, 3.2f, 0.2f);
    for (const float side : kSides) {
        const float age = fract(phase + side / 4);
        m.ball(place * at(side * (2 + 4 * age), 0, 17 + 15 * age), glowing(blaze.heart), 1.1f - age);
    }
}

void smoke(Model& m, const mat4& place, float phase, unsigned colour) {
    constexpr int kPuffs = 4;
    for (int k = 0; k < kPuffs; ++k) {
        // At the end of a loop each puff has reached the place where the next one began: k = 1 at
        // phase 1 and k = 2 at phase 0 both have age 0.5. The first and last ages are both down to
        // radius 0.3, which hides the jump back. Puffs must therefore differ by age alone, not by
        // `k`.
        const float age = (float(k) + phase) / kPuffs, radius = 0.3f + 5 * std::sin(age * kPi);
        m.lump(place * at(10 * age * age + 2 * std::sin(age * 9), 0, 30 * age) * roll(140 * age),
               {.colour = rgb(colour), .glow = 0.05f, .inked = false}, vec3(radius), 0.25f);
    }
}

void brazier(Model& m, const mat4& place, float phase, Blaze blaze) {
    m.lathe(place, kIron, {{6, 0}, {2, 3}, {1.6f, 15}, {7, 19}, {8, 23}, {0, 22}});
    flame(m, place * at(0, 0, 21) * sized(0.8f), phase, blaze);
}

void cauldron(Model& m, const mat4& place, float phase) {
    m.lathe(place, kIron, {{5, 3}, {11, 6}, {13, 12}, {11.5f, 17}, {10, 19}});
    m.torus(place * at(0, 0, 19), kIron, 10.8f, 1.5f);
    m.blob(place * at(0, 0, 18.5f), kGhostlight, {10, 10, 1});
    for (int k = 0; k < 4; ++k) {
        const float age = fract(phase + 0.27f * float(k));
        m.ball(place * onRound(100.f * float(k), 5, 19 + 13 * age), glowing(0xc4ffb0),
               0.2f + 2.4f * std::sin(age * kPi));
        // The bubble's age serves as the flame's phase, which puts the four fires out of step. Its
        // jump from 1 to 0 doesn't show, because the flame looks the same at both.
        flame(m, place * onRound(50.f * float(k) - 75, 10, 0) * sized(0.4f), age);
    }
}

// Stacks five rings of seven corners, each ring turned by half a step, and joins neighbouring
// rings with triangles. Corners are hashed from ring, index and seed, so triangles that share a
// corner compute the same point and leave no gap. The lowest ring lies below zero, in the ground.
void rock(Model& m, const mat4& place, const Material& stone, vec3 half, int seed) {
    constexpr int kAround = 7;
    constexpr vec2 kProfile[] = {{0.95f, -0.2f}, {1, 0.35f}, {0.8f, 0.78f}, {0.5f, 0.95f}, {0, 1}};
    const auto corner = [&](int ring, int k) {
        // Corner 7 has to be corner 0 before anything is hashed, or the ring would not close.
        k %= kAround;
        const float angle = (float(k) + 0.5f * float(ring) + 0.55f * hashed(k, ring, seed)) * kTau / kAround;
        const float reach = kProfile[ring].x * (0.8f + 0.35f * hashed(ring, seed, k));
        const float lift = 0.24f * kProfile[ring].x * (hashed(seed, k, ring) - 0.5f);
        return half * vec3(reach * std::cos(angle), reach * std::sin(angle), kProfile[ring].y + lift);
    };
    // The light is too flat to part the facets, so each is tinted by the way it faces.
    const auto facet = [&](vec3 a, vec3 b, vec3 c) {
        const vec3 facing = glm::normalize(glm::cross(b - a, c - a));
        Material tinted = stone;
        tinted.colour = darker(stone.colour, 0.1f + 0.16f * noise(facing * 4.f) - 0.3f * facing.z);
        m.triangle(place, tinted, a, b, c);
    };
    for (int ring = 0; ring < 4; ++ring)
        for (int k = 0; k < kAround; ++k) {
            facet(corner(ring, k), corner(ring, k + 1), corner(ring + 1, k));
            // The last ring has radius 0, so its corners all fall on one point. The second
            // triangle would have no area there, and its normal could not be normalized.
            if (ring < 3) facet(corner(ring, k + 1), corner(ring + 1, k + 1), corner(ring + 1, k));
        }
}

void rubble(Model& m, const mat4& place, const Material& stone, vec2 ring, float size, int count) {
    // Seeding by the outer radius and the count makes rings of different size differ, while the
    // same call strews the same stones.
    Random random(unsigned(ring.y) + count);
    for (int k = 0; k < count; ++k) {
        // Each stone gets its own sector, 45 degrees wide for 8 stones, so they can't all gather
        // on one side.
        const float degrees = 360 * (float(k) + random.unit()) / float(count), radius = random.range(ring.x, ring.y);
        rock(m, place * onRound(degrees, radius, 0), stone, vec3(1.1f, 0.9f, 1) * size * random.range(0.55f, 1.25f), k);
    }
}

void crystals(Model& m, const mat4& place, unsigned colour) {
    const Material gem{.colour = rgb(colour), .gloss = 1, .glow = 0.3f};
    for (int k = 0; k < 6; ++k) {
        // The first crystal stands upright at full size. The other five are shrunk, tipped
        // outwards, moved 3 off the axis and then turned to their place in the circle.
        const mat4 lean = k == 0 ? sized(1)
                                 : yaw(72.f * float(k)) * at(0, -3, 0) * pitch(22 + 22 * hashed(k)) *
                                       sized(0.5f + 0.25f * hashed(k, 1));
        m.lathe(place * lean, gem, {{3.6f, 0}, {5.6f, 26}, {0, 36}}, 5);
    }
}

void barrel(Model& m, const mat4& place) {
    m.lathe(place, patterned(0xb27a40, patterns::planks, 0.7f),
            {{6, 0}, {7.6f, 5}, {7.6f, 11}, {6, 16}, {5, 16}, {5, 15}, {0, 15}});
    for (const float z : {3.5f, 12.5f})
        m.torus(place * at(0, 0, z), kIron, 7.1f, 0.7f);
}

void crate(Model& m, const mat4& place) {
    m.box(place * at(0, 0, 7), kBoards, vec3(6.6f));
    // Each side brings just one upright, at one edge; the next side's upright closes the other.
    for (const float degrees : {0.f, 90.f, 180.f, 270.f}) {
        const mat4 side = place * onRound(degrees, 6.5f, 7);
        m.box(side * at(6.2f, 0.3f, 0), kCutWood, {1.1f, 1.1f, 7});
        m.box(side * at(0, 0.3f, 6.2f), kCutWood, {7, 1, 1});
        m.box(side * roll(45), kCutWood, {0.9f, 0.5f, 8.5f});
    }
}

void sack(Model& m, const mat4& place) {
    m.lathe(place, matte(0xe2cfa0), {{4, 0}, {6.5f, 3}, {6.2f, 8}, {2, 13}, {3.8f, 16}, {0, 15}});
    m.torus(place * at(0, 0, 13), kTimber, 2.2f, 0.7f);
}

void wheel(Model& m, const mat4& place, float radius) {
    m.torus(place * pitch(90), kTimber, radius, 1.5f);
    for (const float degrees : {15.f, 75.f, 135.f})
        m.box(place * roll(degrees), kWood, {radius, 0.7f, 0.7f});
    m.ball(place, kIron, 2.2f);
}

void coinHeap(Model& m, const mat4& place, float radius) {
    m.lathe(place, kGold, {{radius, 0}, {radius * 0.4f, radius * 0.42f}, {0, radius * 0.55f}});
    Random random(7);
    for (int k = 0; k < int(radius * 3); ++k) {
        const vec2 spot = random.inDisc() * 1.15f;
        // Spots reach 1.15 radii out, so some coins lie beyond the cone. The max keeps those on
        // the ground, where 1 - length would go negative and bury them.
        const mat4 seat =
            at(vec3(spot, 0.6f * std::max(1 - glm::length(spot), 0.f)) * radius) * yaw(random.range(0, 360));
        m.lathe(place * seat * pitch(25), metallic(k % 3 ? 0xffdb5e : 0xdf9c26), {{2.3f, 0}, {2.3f, 1}, {0, 1}}, 8);
    }
}

void sword(Model& m, const mat4& place) {
    m.blade(place, kSteel, {{-2.2f, 0}, {2.2f, 0}, {2.2f, 22}, {0, 27}, {-2.2f, 22}}, {0, 12}, 0.9f);
    m.rod(place, kGold, {-5, 0, 0}, {5, 0, 0}, 1.1f, 1.1f);
    m.rod(place, kTimber, {0, 0, -6}, {0, 0, 0}, 1.1f, 1.1f);
    m.ball(place * at(0, 0, -7), kGold, 1.7f);
}

void shield(Model& m, const mat4& place, const Material& field) {
    const std::vector<vec2> outline{{-7, 7}, {-7, -1}, {-4.5f, -6}, {0, -9.5f}, {4.5f, -6}, {7, -1}, {7, 7}, {0, 8.5f}};
    m.slab(place, kGold, outline, 0.9f);
    // The same outline, smaller but thicker, so that it stands out of the gold and leaves a gold
    // border.
    m.slab(place * sized(0.78f, 1, 0.8f), field, outline, 1.3f);
    m.ball(place * at(0, -1, 0.5f), kGold, 2);
}

void skull(Model& m, const mat4& place, const Material& eyes) {
    m.blob(place * at(0, 0, 1), kBone, {5.2f, 5, 4.6f}, 0.85f);
    m.blob(place * at(0, -1.8f, -3.2f), patterned(0xf0e8cf, patterns::planks, 0.3f), {3.1f, 3, 2.2f}, 0.5f);
    for (const float side : kSides)
        m.blob(place * at(side * 2.2f, -4.3f, 0.7f), eyes, {1.55f, 1, 1.7f});
    m.ball(place * at(0, -4.6f, -1.4f), kGloom, 0.7f);
}

void hornedSkull(Model& m, const mat4& place) {
    skull(m, place, kEmber);
    for (const float side : kSides)
        m.tube(place, kBone, {side * 4, 0, 2.5f}, {side * 13, 0, 1}, {side * 11, -2, 11}, 2, 0.2f);
}

void bone(Model& m, const mat4& place) {
    m.rod(place, kBone, {-6, 0, 1.2f}, {6, 0, 1.2f}, 1, 1);
    for (const float end : kSides)
        for (const float side : kSides)
            m.ball(place * at(end * 6.5f, side * 1.1f, 1.3f), kBone, 1.5f);
}

void glaringEyes(Model& m, const mat4& place, const Material& light) {
    for (const float side : kSides)
        m.blob(place * at(side * 3, 0, 0) * roll(side * -22), light, {1.9f, 0.6f, 1});
}

void headstone(Model& m, const mat4& place) {
    m.slab(place, kTombstone, archOutline(7.5f, 23), 2.3f);
    m.box(place * at(0, 0, 1.2f), kTombstone, {9.5f, 4, 1.8f});
    // The line at 15 is shorter, as the stone is rounding off there.
    for (const float z : {8.f, 11.5f, 15.f})
        m.box(place * at(0, -2.2f, z), matte(0x4f5060), {z > 14 ? 2.5f : 4.2f, 0.3f, 0.55f});
}

void graveCross(Model& m, const mat4& place) {
    m.box(place * at(0, 0, 2), kTombstone, {6, 4.5f, 2.5f});
    m.box(place * at(0, 0, 16), kTombstone, {2.3f, 2, 16});
    m.box(place * at(0, 0, 23), kTombstone, {9, 1.9f, 2.3f});
    m.torus(place * at(0, 0, 23) * pitch(90), kTombstone, 5.6f, 1);
}

void cobweb(Model& m, const mat4& place, float radius) {
    constexpr int kSpokes = 9;
    constexpr Material kSilk{.colour = rgb(0xffffff), .glow = 0.1f, .inked = false};
    const auto spoke = [&](int k) {
        // The remainder gives spoke 9 the length of spoke 0, so the last threads meet the first
        // spoke.
        return pointOf(roll(360.f * float(k) / kSpokes), {0, 0, radius * (0.85f + 0.3f * hashed(k % kSpokes))});
    };
    for (int k = 0; k < kSpokes; ++k) {
        m.rod(place, kSilk, {}, spoke(k), 0.4f, 0.4f);
        // Half the sum of two spokes would be the middle of a straight thread. The factor 0.43
        // draws it inwards, so the threads sag towards the centre.
        for (const float out : {0.25f, 0.45f, 0.65f, 0.85f})
            m.tube(place, kSilk, spoke(k) * out, (spoke(k) + spoke(k + 1)) * out * 0.43f, spoke(k + 1) * out, 0.33f,
                   0.33f);
    }
}

void stake(Model& m, const mat4& place, float height) {
    m.lathe(place, kBark, {{3.8f, -2}, {3.5f, height - 8}}, 10);
    m.lathe(place, kCutWood, {{3.5f, height - 8}, {0, height}}, 6);
}

void palisade(Model& m, const mat4& place, vec2 from, vec2 to, float height) {
    // Counts the gaps, so there is one stake more, and both end points get one: 50 units give 7
    // gaps and 8 stakes, 7.1 apart. The points must lie at least 7 apart, because the loop divides
    // by this number.
    const int gaps = int(glm::distance(from, to) / 7);
    for (int k = 0; k <= gaps; ++k) {
        const vec2 spot = mix(from, to, float(k) / float(gaps));
        stake(m, place * at({spot, 0}) * roll(8 * hashed(k, gaps) - 4),
              height * (0.86f + 0.24f * hashed(k, int(from.x))));
    }
    m.rod(place, kRope, {from.x, from.y - 3.2f, height * 0.45f}, {to.x, to.y - 3.2f, height * 0.5f}, 1.2f, 1.2f);
}

void tent(Model& m, const mat4& place, const Material& hide, float radius, float height) {
    constexpr int kPoles = 7;
    m.surface(place, hide, {56, 6}, [&](float u, float v) {
        // The slack is 1 at the poles and 0.9 half way between them. The angle below starts half a
        // gap from the front, as the poles do, so hide and poles agree. The 56 steps around give 8
        // to a gap, which puts a step on each pole.
        const float slack = 1 - 0.1f * std::abs(std::sin(u * kPi * kPoles));
        return pointOf(onRound(360 * u + 180.f / kPoles, mix(radius, 3.f, v) * slack, v * height));
    });
    for (int k = 0; k < kPoles; ++k) {
        const mat4 side = place * yaw((360.f * float(k) + 180) / kPoles);
        // The poles run on above the hide and lean in over the axis. With radius 30 they pass 3.1
        // from it at `height`, where the hide has narrowed to 3.
        m.rod(side, kTimber, {0, -radius - 1, 0}, {0, radius * 0.2f - 3, height * 1.22f}, 1.4f, 1);
    }
    m.torus(place * at(0, 0, height), kRope, 4, 1.3f);
    // The front lies between two poles, where the hide hangs at 0.9 of the radius. The opening
    // starts there and leans back along the hide's slope.
    const float lean = glm::degrees(std::atan2(radius * 0.9f - 3, height));
    m.slab(place * at(0, -radius * 0.9f, 0) * pitch(-lean), kGloom,
           {{-radius * 0.32f, 0}, {radius * 0.32f, 0}, {0, height * 0.66f}}, 1.6f);
}

} // namespace bake::scenery
