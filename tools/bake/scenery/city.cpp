/*
 * Builds the models of the city's buildings, along with a market stall and an archery target that
 * other scenes can use too. Each building starts from an empty model, adds its main masses and
 * then hangs doors, windows and ornaments on them. Places are matrices multiplied from left to
 * right, from the building to the wall to the detail, so moving a base such as `shop` or `lodge`
 * carries along whatever is derived from it. Boxes are given by their centre and half measures,
 * which is why a box that stands on the ground sits at its own half height.
 */
#include "scenery/city.hpp"

#include "scenery/architecture.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

#include <cmath>

namespace bake::scenery {
namespace {

// The steel stands on a block 8 high and reaches 19. The glowing bar is centred at 19.6 with a
// half height of 0.7, so it starts at 18.9 and sinks slightly into the top instead of floating.
void anvil(Model& m, const mat4& place) {
    m.lathe(place, kBark, {{8, 0}, {7, 8}, {0, 8}});
    m.slab(place * at(0, 0, 8), kSteel, {{-6, 0}, {6, 0}, {3, 4}, {8, 7}, {8, 11}, {-15, 11}, {-8, 7}, {-3, 4}}, 3.6f);
    m.box(place * at(1, 0, 19.6f) * yaw(20), kEmber, {5, 1.2f, 0.7f});
}

// Both halves come from one description, mirrored by `side` and turned in opposite directions
// about the spine. The lines of writing stand 0.1 proud of the pages, or they would vanish in the
// surface.
void openBook(Model& m, const mat4& place) {
    for (const float side : kSides) {
        const mat4 half = place * yaw(side * -14);
        m.box(half * at(side * 7.5f, 0.8f, 0), kScarlet, {7.8f, 0.7f, 10});
        m.box(half * at(side * 6.8f, -0.6f, 0), kLinen, {6.6f, 1, 8.8f});
        for (const float z : {-4.5f, -1.5f, 1.5f, 4.5f})
            m.box(half * at(side * 7, -1.6f, z), kTimber, {4.2f, 0.1f, 0.45f});
    }
}

} // namespace

void stall(Model& m, const mat4& place, unsigned stripes, unsigned wares) {
    m.box(place * at(0, -4, 7), kBoards, {18, 8, 7});
    // The posts follow the slope of the awning: 33 tall at the front, where y is -1, and 41 at the
    // back.
    for (const float x : kSides)
        for (const float y : kSides)
            m.rod(place * at(x * 19, y * 12, 0), kTimber, {}, {0, 0, 37 + 4 * y}, 1.2f, 1.2f);
    // Seven strips, each 6 wide, cover -21 to 21 without a gap. Odd k is coloured, negative ones
    // included since -3 % 2 is -1 and not zero, so both outer strips carry the colour. The hem
    // undoes the pitch of its strip to hang straight down.
    for (int k = -3; k <= 3; ++k) {
        const Material cloth = k % 2 ? matte(stripes) : kLinen;
        const mat4 strip = place * at(6.f * float(k), 0, 39) * pitch(22);
        m.box(strip, cloth, {3, 15, 0.6f});
        m.blob(strip * at(0, -15, -1) * pitch(-22), cloth, {3, 0.6f, 3.4f});
    }
    // Integer division puts two wares in each of six columns, the odd one in front and lower. The
    // first three columns show `wares`, the others are green.
    for (int k = 0; k < 12; ++k)
        m.ball(place * at(5.6f * float(k / 2) - 14, k % 2 ? -9 : -4, k % 2 ? 16 : 18), glossy(k < 6 ? wares : 0x8fc93c),
               2.8f);
}

void archeryTarget(Model& m, const mat4& place) {
    const mat4 face = place * at(0, 0, 19) * pitch(76);
    // Each ring is 3.3 smaller and 0.2 thicker than the one before, so the inner ones show in
    // front instead of sharing a surface.
    for (int ring = 0; ring < 4; ++ring) {
        const float radius = 13 - 3.3f * float(ring), depth = 1.5f + 0.2f * float(ring);
        m.lathe(face, ring % 2 ? kScarlet : kLinen, {{radius, -1}, {radius, depth}, {0, depth}}, 20);
    }
    for (const float side : kSides)
        m.rod(place, kTimber, {side * 10, 0, 0}, {side * 3, 5, 30}, 1.3f, 1.3f);
    // Given in the tilted space of the face, so the arrow sticks out of the target however that is
    // turned.
    m.rod(face, kWood, {1, 1, 0}, {-3, 4, 15}, 0.6f, 0.6f);
}

Model market() {
    Model m;
    const Hall plan{.half = {30, 24}, .eaves = 54, .rise = 32, .roof = kThatch};
    const mat4 back = at(0, 20, 0);
    hall(m, back, plan);
    for (const Wall wall : {Wall::front, Wall::left})
        for (const float along : kSides)
            shutteredWindow(m, back * onWall(wall, plan.half, along * 13, 36), matte(0x3f9a5a));
    // Adding 2 to the half measures moves the sign off the wall. At 66 it hangs in the gable,
    // which spans 54 to 86.
    m.blob(back * onWall(Wall::front, plan.half + 2.f, 0, 66), kGold, {9, 2, 9});
    stall(m, at(25, -26, 0), 0xdc3c32, 0xf08a24);
    stall(m, at(-27, -26, 0) * yaw(-12), 0x3470d8, 0xdc3c32);
    crate(m, at(-42, 6, 0) * yaw(15));
    barrel(m, at(-41, 24, 0));
    sack(m, at(0, -46, 0));
    return m;
}

Model blacksmith() {
    Model m;
    const Hall plan{.half = {30, 32}, .eaves = 42, .rise = 30, .walls = kGreyStone, .roof = kBlackTile};
    const mat4 shop = at(10, 8, 0), forge = at(-34, -10, 0);
    hall(m, shop, plan);
    door(m, shop * onWall(Wall::front, plan.half, 10, 0), 10, 31);
    window(m, shop * onWall(Wall::front, plan.half, -14, 18));
    // Four segments make a square stack, and the turn by 45 degrees sets its sides parallel to the
    // shop. A corner radius of 27 puts the front side at 27 * cos 45 = 19.1, which is where the
    // archway goes. The outline turns inwards at 105 and runs down to 90, so that the smoke,
    // placed at 102, rises from a hollow mouth.
    m.lathe(forge * yaw(45), patterned(0xc4694a, patterns::masonry, 0.7f),
            {{27, 0}, {27, 36}, {14, 56}, {12, 98}, {15, 100}, {15, 105}, {9, 105}, {9, 90}}, 4);
    archway(m, forge * at(0, -19, 4), glowing(0xe8481c), kTrim, 10, 25);
    flame(m, forge * at(0, -22, 4) * sized(0.85f), 0.2f);
    smoke(m, forge * at(0, 0, 102) * sized(1.25f), 0.5f, 0xb9b4bd);
    anvil(m, at(-4, -50, 0) * yaw(-20) * sized(1.35f));
    barrel(m, at(42, -34, 0));
    sword(m, at(42, -34, 34) * roll(172));
    return m;
}

Model library() {
    Model m;
    const vec2 half{42, 28};
    m.box(at(0, 8, 29), kSandstone, {half, 29});
    m.box(at(0, 8, 59), kMarble, {half + 3.f, 2.5f});
    m.lathe(at(0, 12, 60), kMarble, {{25, 0}, {25, 18}, {28, 20}}, 24);
    // Only the upper half of this ellipsoid is meant to show, as its centre lies level with the
    // rim of the drum at 80. It tops out at 108, so the spire at 106 is rooted 2 deep.
    m.blob(at(0, 12, 80), {.colour = rgb(0x37b5a8), .gloss = 1, .pattern = patterns::shingles}, {26, 26, 28});
    spire(m, at(0, 12, 106), kGold, 5, 18);
    for (int k = -3; k <= 2; ++k)
        window(m, at(0, 12, 0) * onRound(36.f * float(k), 24.6f, 66), kLamplight, 0.7f);
    for (const float along : kSides)
        window(m, at(0, 8, 0) * onWall(Wall::left, half, along * 13, 22), kLamplight, 1.6f);
    stairs(m, at(0, -32, 0), kTrim, 33, 3);
    door(m, at(0, -20, 9), 9, 30);
    // The columns stand at 9, level with the door sill, and are 38 tall, so they end at 47, where
    // the pediment begins. Change these heights together.
    for (const float x : {-27.f, -14.f, 14.f, 27.f})
        column(m, at(x, -33, 9), kMarble, 3.6f, 38);
    m.slab(at(0, -28, 47), kMarble, {{-35, 0}, {35, 0}, {35, 4}, {0, 20}, {-35, 4}}, 10);
    openBook(m, at(0, -42, 60) * pitch(-15) * sized(1.15f));
    return m;
}

Model warriorGuild() {
    Model m;
    const Hall plan{.half = {33, 32}, .eaves = 52, .rise = 36, .walls = kStone, .timbered = false};
    hall(m, at(0, 6, 0), plan);
    const mat4 front = at(0, 6, 0) * onWall(Wall::front, plan.half, 0, 0);
    door(m, front, 12, 33);
    for (const float side : kSides) {
        turret(m, front * at(side * 38, 2, 0), {.radius = 12, .height = 64});
        pennant(m, front * at(side * 38, 2, 62) * sized(1.3f), kScarlet, side / 5);
        banner(m, front * at(side * 38, 2, 0) * onRound(-10, 11, 34), kScarlet);
        // The shift by -10 comes last and so acts first: it moves the sword along its own length
        // before the roll, which makes the two blades cross behind the shield and not at their
        // ends.
        sword(m, front * at(0, -7, 58) * roll(side * 42) * sized(1.3f) * at(0, 0, -10));
        window(m, at(0, 6, 0) * onWall(Wall::left, plan.half, side * 11 - 6, 24));
    }
    shield(m, front * at(0, -9, 57) * sized(1.3f), kScarlet);
    return m;
}

Model rangerGuild() {
    Model m;
    const Hall plan{.half = {27, 30}, .eaves = 36, .rise = 38, .walls = kBoards, .roof = kGreenTile};
    const mat4 lodge = at(-12, 0, 0), lookout = at(36, 8, 0);
    hall(m, lodge, plan);
    door(m, lodge * onWall(Wall::front, plan.half, 0, 0), 9, 28);
    for (const float side : kSides) {
        shutteredWindow(m, lodge * onWall(Wall::left, plan.half, side * 15, 16), matte(0x3f9a5a));
        // Scaling x by `side` mirrors the whole antler, so one set of points serves both.
        const mat4 antler = lodge * onWall(Wall::front, plan.half + 6.f, 0, 48) * sized(side, 1, 1);
        m.tube(antler, kBone, {}, {15, 0, 2}, {13, 0, 21}, 1.7f, 0.6f);
        for (const float x : {6.f, 11.f})
            m.rod(antler, kBone, {x, 0, x * 0.45f}, {x - 3, 0, x + 6}, 1.2f, 0.4f);
    }
    scaffold(m, lookout, {11, 11}, 38);
    // The second scaffold starts where the first ends and reaches 72. The platform spans 71 to 83,
    // and its posts run from 80 to 100, where the spire sits, so a change of one height moves the
    // rest.
    scaffold(m, lookout * at(0, 0, 38), {11, 11}, 34);
    m.box(lookout * at(0, 0, 77), kBoards, {14, 14, 6});
    for (const float degrees : {45.f, 135.f, 225.f, 315.f})
        m.rod(lookout * onRound(degrees, 17, 80), kTimber, {}, {0, 0, 20}, 1.3f, 1.3f);
    spire(m, lookout * at(0, 0, 100), kGreenTile, 23, 24);
    m.add(at(-24, 46, 0) * sized(0.85f), pine());
    archeryTarget(m, at(26, -42, 0) * yaw(-25) * sized(1.15f));
    return m;
}

Model wizardGuild() {
    Model m;
    turret(m, mat4(1), {.radius = 24, .height = 84, .rise = 58, .roof = kVioletTile, .glass = kStarlight});
    turret(m, at(-34, 14, 0), {.radius = 13, .height = 56, .rise = 36, .roof = kVioletTile, .glass = kStarlight});
    // A cone that widens from a point to carry the small tower, which starts at its top, 34 + 16 =
    // 50. The tower's axis is about 32 from the centre and its radius 9, so it bites 1 into the
    // main wall of radius 24.
    m.lathe(at(31, -8, 34), kStone, {{0, 0}, {12, 16}});
    turret(m, at(31, -8, 50), {.radius = 9, .height = 40, .rise = 32, .roof = kVioletTile, .glass = kStarlight});
    archway(m, onRound(0, 25, 6), kWitchlight, kTrim, 8.5f, 29);
    stairs(m, onRound(0, 27, 0), kTrim, 13, 2);
    std::vector<vec2> star;
    // Ten points, 36 degrees apart, alternate between radius 10 and 4, which gives five tips with
    // the first one straight up.
    for (int k = 0; k < 10; ++k)
        star.push_back((k % 2 ? 4.f : 10.f) * vec2(std::sin(float(k) * kPi / 5), std::cos(float(k) * kPi / 5)));
    m.blade(at(0, 0, 151) * yaw(-30), kGold, star, {0, 0}, 2.5f);
    crystals(m, at(-34, -24, 0) * sized(0.8f), 0x62ccff);
    crystals(m, at(30, -28, 0) * sized(0.6f), 0xc27aff);
    return m;
}

} // namespace bake::scenery
