// The ornaments of forest, swamp and mountain.
#include "scenery/architecture.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

// The base colour is that of kCutWood; the bands supply the rings.
constexpr Material kGrain = patterned(0xe6c288, patterns::banded, 0.7f, rgb(0xbb9058));

// Closes the end of a log with a cone only 0.4 high. `place` puts its centre on the log's axis,
// and `radius` should not exceed the log's there.
void sawnEnd(Model& m, const mat4& place, float radius) {
    m.lathe(place, kGrain, {{radius, 0}, {0, 0.4f}});
}

} // namespace

Model stump() {
    Model m;
    m.lathe(mat4(1), kBark, {{13, 0}, {10.5f, 6}, {10, 15}, {0, 15}});
    for (int k = 0; k < 5; ++k)
        m.tube(yaw(72.f * float(k)), kBark, {0, -7, 7}, {0, -12, 1}, {0, -19, 0}, 4, 1.4f);
    // The disc lies 0.1 above the stump's flat top so the two surfaces do not coincide, and its
    // radius of 9 against 10 leaves a rim of bark.
    sawnEnd(m, at(0, 0, 15.1f), 9);
    toadstool(m, at(15, -8, 0) * sized(0.6f), kScarlet);
    return m;
}

Model fallenLog() {
    Model m;
    // Rolling by 90 turns the lathe's axis level, so heights in `axis` run along the log. The
    // profile has no end faces; the sawn ends close it and must keep its radii, 8 at 32 and 9 at
    // -32.
    const mat4 axis = at(0, 0, 8) * roll(90);
    m.lathe(axis, kBark, {{9, -32}, {8, 32}});
    sawnEnd(m, axis * at(0, 0, 32), 8);
    sawnEnd(m, axis * at(0, 0, -32), 9);
    m.rod(mat4(1), kBark, {8, 0, 12}, {15, 2, 26}, 3, 2);
    m.lump(at(-10, -1, 13), matte(0x6fa53a), {13, 7, 4.6f}, 0.3f);
    // Dividing by -40 turns the position into a scale, 0.6 at -24 and 0.425 at -17. It needs a
    // negative x to stay positive.
    for (const float x : {-24.f, -17.f})
        toadstool(m, at(x, -11, 0) * sized(x / -40), matte(0xd9953c));
    fern(m, at(14, -10, 0), 15);
    return m;
}

Model ferns() {
    Model m;
    fern(m, at(-9, 3, 0), 30);
    fern(m, at(16, -3, 0) * yaw(50), 21);
    return m;
}

// `size` is applied last, so it scales the gaps as well as the toadstools: at 2 the second one
// stands at x -14.
Model toadstools(const Material& cap, float size) {
    Model m(1.5f);
    toadstool(m, sized(size) * at(0, 2, 0) * sized(1, 1, 1.25f), cap);
    toadstool(m, sized(size) * at(-7, -2, 0) * roll(-18) * sized(0.6f), cap);
    toadstool(m, sized(size) * at(6, -2, 0) * roll(20) * sized(0.42f), cap);
    return m;
}

Model runeStone() {
    Model m;
    m.blob(at(0, 0, 22) * roll(4), kMossyRock, {13, 7, 32}, 0.6f);
    std::vector<Knot> spiral;
    // Twelve steps of 60 degrees make two full turns while the radius grows from 0 to 9. Rolling
    // keeps the spiral upright, and y -7 puts it at the front of the stone.
    for (int k = 0; k < 13; ++k)
        spiral.push_back({pointOf(roll(60.f * float(k)), {0, 0, 0.75f * float(k)}), 0.8f});
    m.strand(at(1, -7, 29), kStarlight, spiral);
    rubble(m, mat4(1), kMossyRock, {11, 16}, 5, 5);
    return m;
}

Model ruinedArch() {
    Model m;
    // One outline traced in order: the left pier, up and over the opening to its peak at 50, down
    // to the right pier, up that side's broken steps and back along the top. Points added out of
    // order would make the outline cross itself.
    m.slab(mat4(1), kGreyStone,
           {{-42, 0}, {-15, 0}, {-15, 34}, {-10, 45}, {0, 50},  {10, 45},  {15, 34},  {15, 0},   {46, 0},   {46, 14},
            {37, 14}, {37, 28}, {27, 28},  {27, 50},  {12, 63}, {-14, 66}, {-14, 72}, {-30, 72}, {-30, 44}, {-42, 36}},
           6);
    for (const vec3 spot : {vec3(-26, -3, 68), vec3(-32, -5, 52), vec3(-38, -6, 6), vec3(32, -3, 30)})
        foliage(m, at(spot), kDeepLeaves, 7.5f, int(spot.z));
    rubble(m, at(30, -4, 0), kRock, {8, 18}, 4.5f, 6);
    return m;
}

Model wisps(float phase) {
    Model m;
    for (int k = 0; k < 5; ++k) {
        // A phase from 0 to 1 adds exactly one turn, so the last frame meets the first. The 0.41
        // for each k keeps the wisps out of step. The same sine drives height and size, so a wisp
        // is largest, 2.9, at the top of its circle.
        const float beat = (phase + 0.41f * float(k)) * kTau;
        m.ball(at(13.f * float(k - 2) + 1.5f * std::cos(beat), 0, 14 + 30 * hashed(k, 8) + 1.5f * std::sin(beat)),
               glowing(k % 2 ? 0xb8ffd8 : 0xf0ff9a), 2.2f + 0.7f * std::sin(beat));
    }
    return m;
}

Model witchCauldron(float phase) {
    Model m;
    cauldron(m, sized(1.2f), phase);
    return m;
}

Model boulders(const Material& stone, float size) {
    Model m;
    // The large rock's seed comes from the size, cut to a whole number: 1.25 gives 12. The smaller
    // rocks keep seeds 2 and 3, so they differ between calls only in scale and stone.
    rock(m, sized(size) * at(0, 3, 0), stone, {18, 14, 24}, int(size * 10));
    rock(m, sized(size) * at(16, -3, 0), stone, {10, 9, 12}, 2);
    rock(m, sized(size) * at(-17, -5, 0), stone, {7, 6, 7}, 3);
    return m;
}

// Uses five seeds in a row, from `seed` to seed + 4. Crags whose seeds are less than 5 apart share
// some of them.
Model crag(const Material& stone, int seed) {
    Model m;
    rock(m, at(-6, 10, 0) * roll(-9), stone, {44, 26, 70}, seed);
    rock(m, at(-20, 14, 34) * roll(-12), stone, {30, 19, 62}, seed + 1);
    rock(m, at(30, 2, 0) * roll(8), stone, {30, 19, 44}, seed + 2);
    rock(m, at(-12, -12, 0), stone, {26, 13, 24}, seed + 3);
    rock(m, at(52, -10, 0), stone, {11, 9, 12}, seed + 4);
    return m;
}

Model crystalRock(unsigned colour) {
    Model m;
    crystals(m, at(0, 2, 2) * sized(1.3f), colour);
    rubble(m, mat4(1), kBasalt, {7, 14}, 7, 6);
    return m;
}

Model ribcage() {
    Model m;
    for (int k = 0; k < 6; ++k) {
        // The scale peaks at 1 for k = 1 and falls to 0.52 for k = 5. It works from the ground
        // under each joint, so the spine drops as well, from 38 to about 20 at the tail.
        const mat4 joint = at(13.f * float(k) - 22, 0, 0) * sized(1 - 0.03f * float((k - 1) * (k - 1)));
        for (const float side : kSides)
            m.tube(joint, kBone, {0, 0, 38}, {0, side * 28, 36}, {-4, side * 19, 0}, 2.6f, 1.3f);
        m.blob(joint * at(0, 0, 38), kBone, {7, 4, 4}, 0.6f);
        m.rod(joint, kBone, {0, 0, 40}, {3, 0, 49}, 2.2f, 0.2f);
    }
    hornedSkull(m, at(-46, -6, 10) * yaw(-25) * sized(2.2f));
    return m;
}

Model fumarole(float phase) {
    Model m;
    // Past the rim at 19 the profile turns down inside to form the crater. The ember pool at 17 is
    // 7 wide each way, a little more than the crater there, so it reaches the wall.
    m.lathe(mat4(1), kBasalt, {{24, 0}, {14, 9}, {10, 19}, {7, 19}, {6, 14}}, 7);
    m.blob(at(0, 0, 17), kEmber, {7, 7, 1.5f});
    m.strand(mat4(1), kEmber, {{{1, -8, 18}, 1.6f}, {{-2, -14, 8}, 1.6f}, {{2, -23, 0}, 2}});
    // Smoke starts at the rim and is the one part that follows the phase.
    smoke(m, at(0, 0, 19) * sized(1.4f), phase, 0x8f8790);
    return m;
}

Model treasure() {
    Model m;
    const mat4 chest = at(6, 6, 0) * yaw(-20);
    m.box(chest * at(0, 0, 7), kBoards, {13, 8, 7});
    m.blob(chest * at(0, 10, 21) * pitch(-15), kBoards, {13, 3.5f, 8.5f}, 0.4f);
    for (const float side : kSides)
        m.box(chest * at(side * 9, 0, 7), kGold, {1.4f, 8.4f, 7.3f});
    // The chest is a solid box with its top at 14, so the coins are heaped on it, narrowed in y to
    // fit.
    coinHeap(m, chest * at(0, 0, 14) * sized(1.2f, 0.75f, 1), 9);
    coinHeap(m, at(-12, -5, 0), 13);
    return m;
}

} // namespace bake::scenery
