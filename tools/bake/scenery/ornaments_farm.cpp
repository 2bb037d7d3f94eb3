/*
 * Builds the farm ornaments, each function filling a fresh Model and returning it by value. Parts
 * share one local frame, with z up from the ground at 0 and -y as the front, where faces and
 * boards go. In a product of transforms the rightmost acts first, so a roll after at() turns a
 * part about its own base. Stones, straws and stalks vary by index or fixed seed, so a rebuild
 * gives the same shapes.
 */
#include "scenery/architecture.hpp"
#include "scenery/city.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

#include "core/noise.hpp"

namespace bake::scenery {
namespace {

// Eight lobes at steps of 45 degrees close the circle. Their centres are about 3 apart but each is
// 5 to either side, so they merge into one ribbed body.
void pumpkin(Model& m, const mat4& place) {
    for (int k = 0; k < 8; ++k)
        m.blob(place * onRound(45.f * float(k), 4, 6), glossy(0xf5861e), {3.8f, 5, 6.2f});
    m.tube(place, matte(0x4a7a2c), {0, 0, 10}, {0, 0, 15}, {2.5f, 0, 15.5f}, 1.4f, 0.9f);
}

// Loose straws that stick out of a heap with the half measures `half`.
void straws(Model& m, const mat4& place, vec3 half, int count) {
    // The count is also the seed: the haystack's 70 straws come out alike on each call, and so do
    // the cart's 40.
    Random random(count);
    for (int k = 0; k < count; ++k) {
        // Taking the absolute z roots each straw on the upper half of the heap. The tip then goes
        // up to 5 outwards and between 5 down and 1 up, so most straws droop.
        const vec3 out = random.onSphere(), root = half * vec3(out.x, out.y, std::abs(out.z));
        m.rod(place, {.colour = rgb(0xf7d878), .inked = false}, root,
              root + vec3(out.x * 5, out.y * 5, random.range(-5, 1)), 0.6f, 0.3f);
    }
}

} // namespace

Model fence() {
    Model m;
    // The outer posts stand at x -37 and 37. With a half width of 2.4 their feet stay inside the
    // 80 of kFenceLength, which the rails fill from end to end.
    for (int k = -1; k <= 1; ++k) {
        const mat4 post = at(float(k) * (kFenceLength / 2 - 3), 0, 0) * roll(3.f * float(k));
        m.slab(post, kWood, {{-2.4f, 0}, {2.4f, 0}, {2.4f, 23}, {0, 26}, {-2.4f, 23}}, 2);
        grassTuft(m, post * at(2, -3, 0), kSummerLeaves, 9, k + 2);
    }
    // The height also sets the tilt, -1.15 degrees at 9 and 1.1 at 18, so the two rails lean
    // opposite ways.
    for (const float z : {9.f, 18.f})
        m.box(at(0, -2.4f, z) * roll(z / 4 - 3.4f), kCutWood, {kFenceLength / 2, 0.8f, 1.9f});
    return m;
}

// Odd rows have one stone fewer and shift by half a stone: six centres from -33.5 to 33.5, then
// five from -26.8 to 26.8. Each stone of the middle row so bridges a joint below.
Model stoneWall() {
    Model m;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6 - row % 2; ++k)
            m.blob(at(13.4f * (float(k) + 0.5f * float(row % 2)) - 33.5f, 0, 3.5f + 6.2f * float(row)) *
                       roll(14 * hashed(k, row) - 7),
                   hashed(row, k) > 0.6f ? kMossyRock : kRock, {7, 6 - float(row) * 0.6f, 3.2f + hashed(k, row, 1)},
                   0.55f);
    return m;
}

Model haystack() {
    Model m;
    m.lathe(mat4(1), kThatch, {{22, 0}, {24, 10}, {21, 24}, {12, 38}, {0, 45}}, 20);
    straws(m, mat4(1), {23, 23, 40}, 70);
    m.rod(mat4(1), kTimber, {0, 0, 40}, {1, 0, 55}, 1.3f, 1.1f);
    // Pitching by 90 lays this bale on its side. Its axis is 9 up and its radius 9, so it just
    // touches the ground.
    m.lathe(at(25, -8, 9) * yaw(25) * pitch(90), kThatch, {{0, -8}, {9, -8}, {9, 8}, {0, 8}});
    return m;
}

Model hayCart() {
    Model m;
    const mat4 bed = at(0, 0, 15) * roll(-9);
    m.box(bed * at(0, 0, 4), kBoards, {22, 12, 5});
    m.lump(bed * at(0, 0, 11), kThatch, {22, 13, 14}, 0.15f);
    straws(m, bed * at(0, 0, 11), {22, 13, 14}, 40);
    for (const float side : kSides) {
        // The wheels are placed without `bed`, so its tilt of 9 degrees does not reach them; hay,
        // straws and shafts do tilt with it.
        wheel(m, at(4, side * 14, 12), 11);
        m.rod(bed, kWood, {-20, side * 9, 0}, {-50, side * 8, -6}, 1.4f, 1.2f);
    }
    return m;
}

Model scarecrow() {
    Model m;
    const mat4 post = roll(5);
    m.rod(post, kTimber, {}, {0, 0, 44}, 1.5f, 1.5f);
    m.lathe(post * sized(1, 0.6f, 1), patterned(0x4a7cc4, stitched, 1, rgb(0xc4503c)),
            {{9, 17}, {6, 27}, {7.5f, 37}, {0, 39}});
    for (const float side : kSides) {
        m.rod(post, matte(0x4a7cc4), {0, 0, 36}, {side * 16, 0, 35}, 2.8f, 3.2f);
        grassTuft(m, post * at(side * 17, -1, 35) * roll(side * 100), {0xf7d878, 0xc89a3c}, 9, 1);
        // The eyes' centres are about 6.1 from the middle of the head, whose radius is 6.2, so
        // about half of each shows.
        m.ball(post * at(side * 2.4f, -5.6f, 45.5f), kGloom, 1.1f);
    }
    m.ball(post * at(0, 0, 45), kRope, 6.2f);
    m.lathe(post * at(0, 1, 49) * pitch(-16), kThatch, {{12, 0}, {5.5f, 2}, {4, 9}, {0, 10}});
    return m;
}

Model well() {
    Model m;
    // The profile climbs the outside, crosses the rim and goes down inside to 8, which leaves a
    // hollow. The water at 10 has radius 12.5 against the wall's inner 12, so no gap shows at its
    // edge.
    m.lathe(mat4(1), kGreyStone, {{16, 0}, {16, 15}, {12, 15}, {12, 8}}, 20);
    m.blob(at(0, 0, 10), kWater, {12.5f, 12.5f, 0.5f});
    for (const float side : kSides)
        m.box(at(side * 14, 0, 26), kTimber, {1.6f, 1.6f, 16});
    m.rod(mat4(1), kWood, {-18, 0, 31}, {18, 0, 31}, 1.8f, 1.8f);
    gableRoof(m, at(0, 0, 43) * yaw(90), kRedTile, {8, 14}, 9);
    barrel(m, at(18, -15, 0) * sized(0.55f));
    return m;
}

Model signpost() {
    Model m;
    m.box(at(0, 0, 21), kTimber, {1.9f, 1.9f, 21});
    for (const float side : kSides) {
        // The boards hang at heights 26 and 36. Scaling x by `side` mirrors the board after its
        // roll, so they point opposite ways with mirrored tilts.
        const mat4 arm = at(0, -2.4f, 31 + side * 5) * sized(side, 1, 1) * roll(-5);
        m.slab(arm, kCutWood, {{-9, -3.8f}, {13, -3.8f}, {18, 0}, {13, 3.8f}, {-9, 3.8f}}, 0.8f);
        m.box(arm * at(3, -0.8f, 0), kTimber, {8, 0.1f, 0.6f});
    }
    rubble(m, mat4(1), kRock, {4, 6}, 3.6f, 4);
    return m;
}

Model stores() {
    Model m;
    crate(m, at(-8, 4, 0) * yaw(25) * sized(1.2f));
    crate(m, at(-7, 4, 16.5f) * yaw(50) * sized(0.9f));
    barrel(m, at(12, 3, 0) * sized(1.15f));
    sack(m, at(2, -9, 0));
    sack(m, at(-21, -5, 0) * roll(-14));
    return m;
}

Model pumpkins() {
    Model m;
    // Each vec3 holds x, y and a scale, not a height.
    for (const vec3 spot : {vec3(-14, 2, 0.85f), vec3(3, 5, 1.2f), vec3(18, -4, 0.7f)}) {
        pumpkin(m, at(spot.x, spot.y, 0) * sized(spot.z));
        fern(m, at(spot.x + 6, spot.y + 4, 0), 13);
    }
    return m;
}

Model sunflowers() {
    Model m;
    for (int k = -2; k <= 2; ++k) {
        // For k = -1 the remainder is -1, which still counts as true, so both odd stalks stand
        // back at y 5.
        const mat4 stalk = at(10.f * float(k), k % 2 ? 5 : -2, 0) * roll(3.f * float(k));
        const float height = 28 + 14 * hashed(k, 4);
        m.rod(stalk, matte(0x4a9434), {}, {0, 0, height}, 1, 0.8f);
        for (const float side : kSides)
            m.blob(stalk * at(side * 4, 0, height * 0.5f + side * 4) * roll(side * -25), matte(0x5cae3c),
                   {4.6f, 2.6f, 1});
        const mat4 head = stalk * at(0, -2, height) * pitch(55);
        // Eleven steps of 32.7 degrees make 359.7, close enough to a full ring.
        for (int petal = 0; petal < 11; ++petal)
            m.blob(head * onRound(32.7f * float(petal), 4.6f, 0), matte(0xffd028), {1.5f, 2.5f, 0.4f});
        m.blob(head, kTimber, {3.3f, 3.3f, 1.4f});
    }
    return m;
}

Model marketStall() {
    Model m;
    stall(m, sized(1.15f), 0xdc3c32, 0xf08a24);
    return m;
}

Model royalStandard(float phase) {
    Model m;
    m.rod(mat4(1), kTimber, {}, {0, 0, 40}, 1.7f, 1.5f);
    // The pennant alone takes the phase; pole, shield and stones stay still through the loop.
    pennant(m, at(0, 0, 36) * yaw(25) * sized(1.8f), kRoyalBlue, phase);
    shield(m, at(0, -2.5f, 22) * sized(0.9f), kRoyalBlue);
    rubble(m, mat4(1), kRock, {4, 6}, 4, 5);
    return m;
}

} // namespace bake::scenery
