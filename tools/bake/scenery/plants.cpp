/*
 * Grows the scenery's trees and undergrowth out of tubes, balls and folded leaves. A tree starts
 * as an empty Model with a trunk on the axis, then gets its crown, needles or boughs around that
 * trunk. The small plants are added to the caller's model at the placement it gives. Scatter comes
 * from spirals and from a Random with a given or fixed seed, so the same call grows the same
 * plant. The order of the draws is therefore part of the shape, and a draw added in the middle
 * changes all that follow it.
 */
#include "scenery/plants.hpp"

#include "core/noise.hpp"
#include "scenery/architecture.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

constexpr vec3 kUp{0, 0, 1};

Material shade(Leaves leaves, float lightness) {
    return {.colour = mix(rgb(leaves.dark), rgb(leaves.light), clamp(lightness, 0.f, 1.f))};
}

// The k-th of `count` points spread evenly over a ball, from its top down through `depth` of its radii.
vec3 onSpiral(int k, int count, float depth) {
    constexpr float kGoldenAngle = 2.4f;
    // Equal steps in height cut a ball's surface into equal areas, which spaces the points evenly.
    // With depth 1.45 and 15 points, z runs from 0.95 down to -0.40. Depth must not pass 2, the
    // whole ball, or the square root gets a negative number.
    const float z = 1 - depth * (float(k) + 0.5f) / float(count), angle = kGoldenAngle * float(k);
    return {std::sqrt(1 - z * z) * vec2(std::cos(angle), std::sin(angle)), z};
}

// A kite from `stem` to `tip` that is folded along its rib and lies across `facing`.
void leaf(Model& m, const mat4& place, const Material& material, vec3 stem, vec3 tip, vec3 facing, float halfWidth) {
    // Two triangles share the rib. Their outer corners lie half way along it and a little behind
    // the facing side, which makes the fold. The rib must not run parallel to `facing`, or the
    // cross product is zero and can't be normalized.
    const vec3 across = glm::normalize(glm::cross(tip - stem, facing)) * halfWidth;
    for (const float side : kSides)
        m.triangle(place, material, stem, tip, mix(stem, tip, 0.5f) + side * across - facing * halfWidth * 0.25f);
}

// Balls of leaves on boughs, spread over a dome with the half measures `half`.
void crown(Model& m, vec3 centre, vec3 half, Leaves leaves, float clumpRadius, int clumps, int seed) {
    Random random(seed);
    foliage(m, at(centre), leaves, half.x * 0.8f, seed);
    for (int k = 0; k < clumps; ++k) {
        const vec3 out = pointOf(yaw(57.f * float(seed)), onSpiral(k, clumps, 1.45f));
        const vec3 spot = centre + half * out * random.range(0.85f, 1.1f);
        foliage(m, at(spot), leaves, clumpRadius * random.range(0.8f, 1.15f), seed * 31 + k);
        // Clumps near or below the middle get a bough, for the oak k = 9 to 14. It starts on the z
        // axis at 80 - 39 = 41, inside the trunk of 62, so the crown must stand over its trunk.
        if (out.z < 0.1f)
            m.tube(mat4(1), kBark, {0, 0, centre.z - half.z * 1.3f}, {spot.x * 0.6f, spot.y * 0.6f, centre.z - half.z},
                   spot, 3, 1.5f);
    }
}

void dots(Model& m, vec3 centre, vec3 half, unsigned colour, float radius, int count) {
    for (int k = 0; k < count; ++k)
        m.ball(at(centre + half * onSpiral(k, count, 1.3f)), glossy(colour), radius);
}

// Draws one limb, then calls itself twice from the tip with thinner, shorter limbs: `forks` = 4
// makes 1 + 2 + 4 + 8 + 16 = 31 tubes. Only zero ends the recursion, so `forks` must not start
// negative.
void bough(Model& m, const mat4& place, const Material& bark, float length, float radius, int forks, Random& random) {
    const vec3 tip{0, 0, length};
    m.tube(place, bark, {}, vec3(random.inDisc() * length * 0.35f, length / 2), tip, radius,
           forks > 0 ? radius * 0.62f : 0.25f);
    if (forks == 0) return;
    const float twist = random.range(-50, 50);
    for (const float side : kSides) {
        const mat4 fork = place * at(tip) * yaw(twist) * roll(side * random.range(18, 48));
        bough(m, fork, bark, length * random.range(0.6f, 0.85f), radius * 0.62f, forks - 1, random);
    }
}

} // namespace

// A dark, flattened ball fills the inside and a spiral of leaves covers it. The leaves keep their
// length at every radius, so their number grows with its square: 80 at radius 10, 156 at 14.
void foliage(Model& m, const mat4& place, Leaves leaves, float radius, int seed) {
    constexpr float kLeafLength = 8.5f;
    Random random(seed);
    m.blob(place, shade(leaves, 0.1f), vec3(1, 1, 0.85f) * radius * 0.92f);
    const int count = int(radius * radius * 0.8f);
    for (int k = 0; k < count; ++k) {
        const vec3 out = onSpiral(k, count, 1.75f);
        // Mostly downwards with some scatter, then stripped of its part along `out`, so that the
        // leaf hangs along the ball instead of pointing through it.
        const vec3 droop = 0.55f * random.onSphere() - kUp, along = glm::normalize(droop - out * glm::dot(droop, out));
        const vec3 middle = out * vec3(1, 1, 0.85f) * radius * random.range(0.95f, 1.06f);
        const vec3 reach = (along + out * random.range(0.15f, 0.6f)) * kLeafLength / 2.f;
        leaf(m, place, shade(leaves, 0.42f + 0.5f * out.z + random.range(-0.13f, 0.13f)), middle - reach,
             middle + reach, out, 2.9f);
    }
}

// The trunk bends out along x but is back on the axis at its top, where crowns are centred. The
// five roots leave the axis two radii up and touch the ground two radii out.
void trunk(Model& m, const mat4& place, const Material& bark, float radius, float height) {
    m.tube(place, bark, {0, 0, 0}, {radius * 0.7f, 0, height * 0.45f}, {0, 0, height}, radius, radius * 0.62f);
    for (int k = 0; k < 5; ++k)
        m.tube(place * yaw(72.f * float(k) + 30), bark, {0, 0, radius * 2}, {0, -radius * 0.8f, radius * 0.2f},
               {0, -radius * 2, 0}, radius * 0.6f, radius * 0.18f);
}

void grassTuft(Model& m, const mat4& place, Leaves leaves, float height, int seed) {
    Random random(seed);
    for (int k = -3; k <= 3; ++k) {
        const vec3 root{float(k) * 0.9f, random.range(-2, 2), 0};
        const vec3 tip =
            root + vec3(float(k) * 0.17f, 0.3f, random.range(0.7f, 1.1f) - 0.08f * float(std::abs(k))) * height;
        Material material = shade(leaves, random.range(0.3f, 1));
        material.inked = false;
        m.triangle(place, material, root - vec3(1.2f, 0, 0), root + vec3(1.2f, 0, 0), tip);
    }
}

void flower(Model& m, const mat4& place, unsigned petals, float height) {
    m.rod(place, {.colour = rgb(0x3f8a34), .inked = false}, {}, {0, 0, height}, 0.45f, 0.4f);
    const mat4 head = place * at(0, -0.6f, height) * pitch(40);
    for (int k = 0; k < 5; ++k)
        m.blob(head * onRound(72.f * float(k), 1.7f, 0), {.colour = rgb(petals), .inked = false}, {1.1f, 1.3f, 0.4f});
    m.ball(head, matte(0xf5a81e), 0.95f);
}

void toadstool(Model& m, const mat4& place, const Material& cap) {
    m.tube(place, kLinen, {}, {-1, 0, 5}, {0, 0, 10}, 2.5f, 1.7f);
    m.lathe(place * at(0, 0, 9), cap, {{0, 0}, {7.5f, 0}, {7.2f, 1.8f}, {5.6f, 4}, {3, 5.5f}, {0, 6}}, 20);
    // The spots lie on a ball of radius 7.4 whose top, at 14.8, nearly meets the cap's at 15.
    // Their pitch grows from 14 to 62 degrees, winding them down towards the rim.
    for (int k = 0; k < 9; ++k)
        m.blob(place * at(0, 0, 7.4f) * yaw(137.f * float(k)) * pitch(14 + 6.f * float(k)) * at(0, 0, 7.4f), kLinen,
               {1.1f, 1.1f, 0.4f});
}

void fern(Model& m, const mat4& place, float reach) {
    for (int frond = 0; frond < 9; ++frond) {
        // The ribs are laid out for a reach of 20 and scaled to the one asked for.
        const mat4 side = place * yaw(137.f * float(frond)) * sized(reach / 20);
        const auto rib = [&](float t) {
            return vec3(0, -t * (20 - float(frond)), (26 + float(frond)) * t - 19 * t * t);
        };
        for (float t = 0.2f; t < 1; t += 0.11f)
            for (const float hand : kSides)
                leaf(m, side, shade(kSummerLeaves, t - 0.2f), rib(t),
                     rib(t + 0.1f) + vec3(hand * 7 * (1.15f - t), 0, 0), kUp, 1.3f);
    }
}

Model oak(Leaves leaves, int seed) {
    Model m;
    trunk(m, yaw(float(seed) * 70), kBark, 7.5f, 62);
    crown(m, {0, 0, 80}, {33, 28, 30}, leaves, 16, 15, seed);
    return m;
}

Model pine(Leaves needles, int seed) {
    constexpr int kTiers = 7;
    Model m;
    Random random(seed);
    trunk(m, mat4(1), kBark, 4.6f, 60);
    for (int tier = 0; tier < kTiers; ++tier) {
        // Tiers stand 15 apart but hang 28 to 21 deep, so a tier covers the top of the one below.
        const float up = float(tier) / (kTiers - 1), reach = mix(36.f, 9.f, up), top = mix(50.f, 140.f, up),
                    drop = mix(28.f, 21.f, up);
        m.lathe(at(0, 0, top), shade(needles, 0), {{reach * 0.72f, -drop * 0.85f}, {0, -1}}, 12);
        // The long layer is dark, around 0.25 on the lowest tier. The short one is lighter, around
        // 0.64, and falls less steeply, so it lies above the other.
        for (const float layer : {1.f, 0.72f}) {
            const int sprays = int(reach * 0.5f * layer) + 5;
            for (int k = 0; k < sprays; ++k) {
                const mat4 side = yaw(360 * (float(k) + random.unit() * 0.6f) / float(sprays));
                const float length = layer * random.range(0.86f, 1.1f),
                            lightness = 1.65f - 1.4f * layer + 0.25f * up + random.range(-0.1f, 0.1f);
                leaf(m, side, shade(needles, lightness), {0, -reach * 0.12f * layer, top},
                     {0, -reach * length, top - drop * length * (0.35f + 0.65f * layer)},
                     glm::normalize(vec3(0, -drop, reach)), 2.6f + reach * 0.09f);
            }
        }
    }
    return m;
}

Model birch() {
    constexpr Pattern kScars = [](const Material& bark, const Spot& spot) {
        return noise(spot.local * vec3(0.2f, 0.2f, 0.55f)) > 0.36f ? bark.second() : bark.colour;
    };
    Model m;
    trunk(m, mat4(1), patterned(0xf5f1e6, kScars, 1, rgb(0x3f3a3c)), 4, 100);
    Random random(4);
    for (int k = 0; k < 11; ++k)
        foliage(m, onRound(137.f * float(k), 19 - 1.5f * float(k), 62 + 6.f * float(k)), kSpringLeaves,
                random.range(10, 14), k);
    return m;
}

Model orchardTree(Leaves leaves, unsigned fruit) {
    Model m;
    trunk(m, yaw(140), kBark, 5, 42);
    crown(m, {0, 0, 54}, {23, 21, 19}, leaves, 12, 11, 5);
    dots(m, {0, 0, 54}, {33, 31, 29}, fruit, 2.5f, 38);
    return m;
}

Model willow() {
    Model m;
    trunk(m, mat4(1), kDeadBark, 9, 66);
    crown(m, {0, 0, 84}, {30, 26, 17}, kSwampLeaves, 14, 10, 3);
    Random random(9);
    for (int k = 0; k < 80; ++k) {
        const float degrees = 137.5f * float(k), radius = random.range(30, 44);
        // At 0 degrees, the front, strands end up to 30 higher, which parts the curtain before the
        // trunk. The highest end is 78, under the start at 84, so every strand gets a leaf.
        const float lowest = random.range(14, 48) + 30 * smoothstep(0.75f, 1.f, std::cos(glm::radians(degrees)));
        for (float z = 84; z > lowest; z -= 6) {
            const vec3 stem{random.range(-1, 1), 0.012f * std::pow(std::max(z - 62, 0.f), 2.f), z};
            leaf(m, onRound(degrees, radius, 0), shade(kSwampLeaves, z / 100 + 0.3f * hashed(k) - 0.1f), stem,
                 stem + vec3(0, -1.8f, -10), {0, -1, 0}, 2);
        }
    }
    return m;
}

Model deadTree(int seed, const Material& bark) {
    Model m;
    Random random(seed);
    trunk(m, mat4(1), bark, 7, 26);
    bough(m, at(0, 0, 18), bark, 30, 6, 4, random);
    bough(m, at(0, 0, 26) * roll(seed % 2 ? 62 : -62), bark, 19, 3.2f, 2, random);
    return m;
}

Model bush(Leaves leaves, unsigned dotColour) {
    Model m;
    foliage(m, at(0, 3, 13), leaves, 14, 1);
    foliage(m, at(-14, -1, 8), leaves, 10, 2);
    foliage(m, at(14, -2, 8), leaves, 11, 3);
    dots(m, {0, 0, 9}, {25, 16, 18}, dotColour, 1.9f, 26);
    return m;
}

Model reeds(float phase) {
    Model m;
    // The fixed seed keeps roots and heights the same for every phase. Only the sway may depend on
    // `phase`; the number of draws must not, or the reeds would jump about.
    Random random(2);
    for (int k = 0; k < 20; ++k) {
        const vec3 root{random.inDisc() * vec2(17, 8), 0};
        const float height = random.range(24, 46), sway = std::sin(phase * kTau + root.x * 0.08f);
        const vec3 tip = root + vec3(root.x * 0.5f + sway * height * 0.03f, 0, height);
        m.tube(mat4(1), shade(kSwampLeaves, random.range(0.4f, 1)), root, root + kUp * height * 0.6f, tip, 1.2f, 0.3f);
        if (height > 37) m.rod(mat4(1), matte(0x7a4424), mix(root, tip, 0.8f), mix(root, tip, 0.95f), 1.9f, 1.9f);
    }
    return m;
}

Model brambles() {
    constexpr Material kCane = matte(0x5b4358);
    Model m;
    Random random(6);
    for (int k = 0; k < 11; ++k) {
        const vec3 root{random.inDisc() * vec2(13, 6), 0}, end{random.inDisc() * vec2(36, 14), random.range(0, 14)};
        const vec3 bend = mix(root, end, 0.4f) + kUp * random.range(30, 58);
        m.tube(mat4(1), kCane, root, bend, end, 2, 0.6f);
        for (float t = 0.15f; t < 1; t += 0.13f) {
            // The point at `t` on the quadratic curve over the three points that the cane is
            // given, so the thorns follow its bend.
            const vec3 spot = mix(mix(root, bend, t), mix(bend, end, t), t);
            m.rod(mat4(1), matte(0xb8707a), spot, spot + 4.5f * random.onSphere(), 0.9f, 0.1f);
        }
    }
    return m;
}

} // namespace bake::scenery
