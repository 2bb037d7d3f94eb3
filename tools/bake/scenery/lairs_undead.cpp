/*
 * Builds the lairs of the dead as models, with glowing or ghostly parts set into dark masses. The
 * halls' front doors are placed through onWall() from the same half sizes that shape the walls, so
 * a change of plan carries them along. Other parts lean on the heights and depths of earlier ones,
 * so their numbers have to move together.
 */
#include "scenery/architecture.hpp"
#include "scenery/lairs.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

namespace bake::scenery {

Model barrow() {
    Model m;
    m.lump(at(0, 12, 0), patterned(0x6f6470, capped, 1, rgb(0x737f55)), {52, 42, 46}, 0.1f, 7);
    m.box(at(0, -22, 16), kGloom, {15, 10, 16});
    // Lies on the front face of the dark box, at y -22 - 10 = -32, so the doorway seems lit from
    // within.
    m.slab(at(0, -32, 0), {.colour = rgb(0x2fae6c), .glow = 1}, archOutline(9, 26), 0.5f);
    for (const float side : kSides) {
        m.blob(at(side * 18, -31, 16) * roll(side * -4), kTombstone, {6.5f, 9, 20}, 0.4f);
        headstone(m, at(side * 44, -30, 0) * roll(side * 10));
        rock(m, at(side * 50, 8, 0), kTombstone, {8, 8, 38}, 3 + int(side));
    }
    m.blob(at(0, -29, 39) * roll(3), kTombstone, {29, 13, 6}, 0.4f);
    skull(m, at(0, -38, 49) * sized(1.6f), kGhostlight);
    graveCross(m, at(6, 14, 43) * roll(8) * sized(1.15f));
    bone(m, at(14, -50, 0) * yaw(30));
    return m;
}

Model crypt() {
    Model m;
    const Hall plan{
        .half = {30, 32}, .eaves = 50, .rise = 28, .walls = kGreyStone, .roof = kBlackTile, .timbered = false};
    hall(m, at(0, 6, 0), plan);
    // Starts with the hall's own offset because onWall() is given just the half sizes; without it
    // the fittings would sit 6 units off the wall.
    const mat4 front = at(0, 6, 0) * onWall(Wall::front, plan.half, 0, 0);
    stairs(m, front * at(0, -4, 0), kTombstone, 20, 2);
    archway(m, front * at(0, 0, 6), glowing(0x3cc878), kTombstone, 11, 35);
    // Takes the arch's place and measures so that the bars fill its opening.
    portcullis(m, front * at(0, 0, 6), 11, 35);
    skull(m, front * at(0, -3, 58) * sized(1.5f), kGhostlight);
    graveCross(m, front * at(0, 0, 80) * sized(0.8f));
    for (const float side : kSides) {
        column(m, front * at(side * 26, -4, 0), kTombstone, 4.2f, 48);
        brazier(m, front * at(side * 40, -16, 0), side / 4, kGhostFire);
        window(m, at(0, 6, 0) * onWall(Wall::right, plan.half, side * 14, 22), kGhostlight, 1.2f);
    }
    headstone(m, at(50, 2, 0) * yaw(25) * roll(9));
    m.add(at(-44, 26, 0) * sized(0.8f), deadTree(4));
    return m;
}

Model vampireManor() {
    constexpr Material kBloodlight = glowing(0xff4a48);
    Model m;
    const Hall nave{
        .half = {25, 34}, .eaves = 62, .rise = 44, .walls = kDarkStone, .roof = kBloodTile, .timbered = false};
    hall(m, mat4(1), nave);
    // Turned a quarter, so its half length of 52 runs along x and the window at x 52 below sits on
    // its gable end. Its ridge, at 74, stays under the nave's at 106.
    hall(m, at(0, 12, 0) * yaw(90),
         {.half = {20, 52}, .eaves = 44, .rise = 30, .walls = kDarkStone, .roof = kBloodTile, .timbered = false});
    turret(m, at(-40, -16, 0),
           {.radius = 13, .height = 96, .rise = 62, .walls = kDarkStone, .roof = kBloodTile, .glass = kBloodlight});
    turret(m, at(40, -16, 0),
           {.radius = 10, .height = 62, .rise = 48, .walls = kDarkStone, .roof = kBloodTile, .glass = kBloodlight});
    window(m, at(52, 14, 18) * yaw(90), kBloodlight, 1.4f);
    const mat4 front = onWall(Wall::front, nave.half, 0, 0);
    archway(m, front, kGloom, kTombstone, 11, 34);
    glaringEyes(m, front * at(0, -2.5f, 20), kBloodlight);
    window(m, front * at(0, 0, 48), kBloodlight, 1.9f);
    const mat4 bat = front * at(0, -5, 117);
    m.blob(bat, kIron, {3.6f, 3, 7});
    // One wing outline serves both sides, mirrored by the sign of the side.
    for (const float side : kSides)
        m.slab(bat * sized(side, 1, 1), kIron, {{0, 0}, {10, 12}, {24, 7}, {18, 4}, {17, -2}, {11, 1}, {7, -5}}, 0.8f);
    return m;
}

Model witchHut() {
    Model m;
    const Hall plan{.half = {22, 23}, .eaves = 30, .rise = 14, .walls = kOldBoards};
    // House, roof and door hang from this frame and tilt by 5 degrees together, while legs, ladder
    // and cauldron are placed straight on the ground.
    const mat4 floor = at(0, 6, 28) * roll(-5);
    for (const float x : kSides)
        for (const float y : kSides)
            m.tube(at(0, 6, 0), kDeadBark, {x * 25, y * 22, 0}, {x * 10, y * 14, 14}, {x * 18, y * 18, 29}, 3.6f, 2.8f);
    m.box(floor * at(0, -4, 0), kOldBoards, {28, 32, 1.6f});
    // Uses the plan's half sizes, which also place the door and window, so these stay on the
    // walls. The box's top at 32 is where the roof starts.
    m.box(floor * at(0, 0, 16), plan.walls, {plan.half, 16});
    m.lathe(floor * at(0, 0, 32), kRottenThatch, {{0, 0}, {39, -3}, {25, 10}, {17, 24}}, 20);
    m.tube(floor * at(0, 0, 32), kRottenThatch, {0, 0, 18}, {0, 0, 62}, {26, 4, 54}, 18, 1);
    m.torus(floor * at(0, 0, 50), matte(0x6c3a9c), 20, 3.2f);
    archway(m, floor * onWall(Wall::front, plan.half, -6, 1), kWitchlight, kDeadBark, 6.5f, 21);
    window(m, floor * onWall(Wall::right, plan.half, 0, 9), kGhostlight);
    // Each rung goes 4.6 back and 5.6 up, the slope of the rails below, which climb 28 over 23.
    for (int rung = 0; rung < 5; ++rung)
        m.box(at(-8, -50 + 4.6f * float(rung), 3 + 5.6f * float(rung)), kWood, {8, 2.4f, 0.9f});
    for (const float x : {-16.f, 0.f})
        m.rod(mat4(1), kDeadBark, {x, -52, 0}, {x, -29, 28}, 1.1f, 1.1f);
    cauldron(m, at(34, -34, 0), 0.2f);
    m.rod(mat4(1), kDeadBark, {-40, -24, 0}, {-42, -24, 40}, 1.5f, 1.2f);
    skull(m, at(-42, -24, 43) * yaw(25), kWitchlight);
    return m;
}

Model boneTower() {
    Model m;
    m.lathe(yaw(30), kDarkStone, {{27, 0}, {20, 14}, {14, 72}, {22, 82}, {22, 87}, {0, 87}}, 6);
    for (int k = 0; k < 6; ++k) {
        m.tube(yaw(60.f * float(k)), kBone, {0, -19, 80}, {0, -33, 94}, {0, -22, 112}, 3, 0.3f);
        m.tube(yaw(60.f * float(k)), kBone, {0, -29, 0}, {0, -32, 22}, {0, -17, 38}, 3, 1.4f);
    }
    // At this height the shaft's corners are about 16.7 out and its flat sides 14.5, so the window
    // lies on a side; the pitch follows the shaft's taper.
    window(m, onRound(30, 14.5f, 46) * pitch(-5), kGhostlight, 1.2f);
    flame(m, at(0, 14, 98) * sized(1.6f), 0.3f, kGhostFire);
    skull(m, at(0, -6, 99) * yaw(20) * sized(2.3f));
    return m;
}

} // namespace bake::scenery
