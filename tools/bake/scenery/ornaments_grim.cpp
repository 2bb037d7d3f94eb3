// The ornaments of graveyards and goblin camps.
#include "scenery/architecture.hpp"
#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"
#include "scenery/props.hpp"

namespace bake::scenery {

Model grave() {
    Model m;
    headstone(m, at(0, 8, 0) * roll(-6) * sized(1.2f));
    // The mound reaches from y -21 to 7, so its far end meets the foot of the headstone at 8.
    m.lump(at(0, -7, 0), patterned(0x6a5650, patterns::mottled, 0.5f), {9, 14, 4.5f}, 0.2f);
    m.rod(mat4(1), kLinen, {12, 0, 0}, {12, 0, 6}, 1.4f, 1.3f);
    m.blob(at(12, 0, 9.4f), kLamplight, {1.1f, 1.1f, 2.2f});
    return m;
}

Model crosses() {
    Model m;
    graveCross(m, at(0, 5, 0) * roll(5) * sized(1.2f));
    headstone(m, at(-21, -2, 0) * roll(-14) * sized(0.75f));
    graveCross(m, at(21, -3, 0) * roll(18) * sized(0.7f));
    return m;
}

Model sarcophagus() {
    Model m;
    m.box(at(0, 0, 2), kTombstone, {24, 13, 2});
    m.box(at(0, 0, 9), kGreyStone, {21, 10, 7});
    // The glowing sheet lies at the chest's top, 16, and is smaller than the chest on each side.
    // It shows where the lid, moved by 4 and turned by 17 degrees, leaves the chest open.
    m.box(at(0, 0, 16), glowing(0x3cc878), {18.5f, 7.5f, 0.3f});
    const mat4 lid = at(4, 4, 18.5f) * yaw(17);
    m.box(lid, kTombstone, {23, 11, 2});
    m.box(lid * at(0, 0, 2), kMarble, {15, 1.5f, 0.8f});
    // The two bars of the cross differ in half height, 0.8 and 0.9, so their top faces do not
    // coincide where they meet.
    m.box(lid * at(-6, 0, 2), kMarble, {1.5f, 6.5f, 0.9f});
    return m;
}

Model ironFence() {
    Model m;
    for (const float side : kSides) {
        const mat4 pier = at(side * (kFenceLength / 2 - 3), 0, 0);
        m.box(pier * at(0, 0, 15), kDarkStone, {4, 4, 15});
        // A lathe of four sides makes a pyramid, and yaw(45) squares it with the pier. Its radius
        // runs to the corners, so 7.5 gives a half width of about 5.3, an overhang of 1.3 over the
        // pier's 4.
        m.lathe(pier * at(0, 0, 30) * yaw(45), kTombstone, {{0, 0}, {7.5f, 0}, {7.5f, 2}, {0, 8}}, 4);
        // Here `side` picks the height, 7 or 21, not an end. Each rail runs from the middle of one
        // pier to the middle of the other, so its ends are hidden.
        m.box(at(0, 0, 14 + side * 7), kIron, {kFenceLength / 2 - 3, 0.6f, 0.7f});
    }
    for (int k = -3; k <= 3; ++k) {
        const mat4 bar = at(8.5f * float(k), 0, 0) * roll(k == 1 ? 11 : 0);
        m.rod(bar, kIron, {}, {0, 0, 26}, 0.7f, 0.7f);
        m.lathe(bar * at(0, 0, 25), kIron, {{0, 0}, {2, 2}, {0, 7}}, 4);
    }
    return m;
}

// Both lathes have four sides and the same 45 degree yaw, so base and shaft line up. At height 36
// the shaft's half width is about 6.7, which puts the skull at y -7 right on its front face.
Model obelisk() {
    Model m;
    m.lathe(yaw(45), kDarkStone, {{19, 0}, {19, 5}, {14, 5}, {14, 18}, {0, 18}}, 4);
    m.lathe(yaw(45), kTombstone, {{11, 18}, {7, 64}, {0, 75}}, 4);
    skull(m, at(0, -7, 36), kGhostlight);
    return m;
}

Model bonePile() {
    Model m;
    // Steps of 137 degrees, near the golden angle, keep the bones from lining up while the radius
    // grows from 7 to 16.6.
    for (int k = 0; k < 7; ++k)
        bone(m, onRound(137.f * float(k), 7 + 1.6f * float(k), 0) * yaw(50.f * float(k)));
    for (const vec3 spot : {vec3(-6, -2, 5), vec3(6, -1, 5), vec3(0, 2, 13)})
        skull(m, at(spot) * yaw(spot.x * 4));
    return m;
}

Model webbedStumps() {
    Model m;
    for (const float side : kSides)
        m.add(at(side * 24, 0, 0) * roll(side * 6) * sized(0.55f), deadTree(8 + int(side)));
    cobweb(m, at(0, -1, 27), 25);
    return m;
}

Model standingBrazier(float phase, bool ghostly) {
    Model m;
    m.box(at(0, 0, 4), ghostly ? kDarkStone : kGreyStone, {8, 8, 4});
    // The plinth's top is at 8, where the brazier stands. `ghostly` switches stone and fire
    // together, and the phase goes to the brazier alone.
    brazier(m, at(0, 0, 8) * sized(1.15f), phase, ghostly ? kGhostFire : kFire);
    return m;
}

Model campTent(const Material& hide) {
    Model m;
    tent(m, mat4(1), hide, 28, 50);
    skull(m, at(0, -10, 40) * sized(0.8f));
    return m;
}

Model stakeWall() {
    Model m;
    // The palisade stops 3 short of each end, running from -37 to 37 within kFenceLength.
    palisade(m, mat4(1), {3 - kFenceLength / 2, 0}, {kFenceLength / 2 - 3, 0}, 40);
    return m;
}

Model barricade() {
    Model m;
    m.rod(mat4(1), kBark, {-30, 0, 12}, {30, 0, 12}, 3.2f, 3.2f);
    for (int k = -1; k <= 1; ++k)
        for (const float side : kSides)
            stake(m, at(20.f * float(k) + side * 2.4f, side * 11, 0) * pitch(side * 42) * sized(0.7f), 52);
    return m;
}

Model totem() {
    Model m;
    // `height` is the centre of the current head: 10, 29, then 48. Steps of 19 under heads 20 tall
    // make them overlap by 1. The wings at 46 and the skull at 64 are fixed numbers, so another
    // colour in the list means moving them too.
    float height = 10;
    for (const unsigned paint : {0xb8452e, 0x6a9a34, 0xd9a03c}) {
        const mat4 head = at(0, 0, height) * yaw(height / 3 - 10);
        m.blob(head, patterned(paint, patterns::streaks), {9.5f, 9, 10}, 0.45f);
        glaringEyes(m, head * at(0, -9, 3.5f) * sized(1.4f), kLinen);
        m.box(head * at(0, -8.8f, -4), kGloom, {5.5f, 0.5f, 2.2f});
        for (const float side : kSides)
            m.rod(head, kBone, {side * 3.6f, -9.4f, -6}, {side * 4.2f, -10.4f, -1}, 1.3f, 0.2f);
        height += 19;
    }
    for (const float side : kSides)
        m.slab(at(0, 0, 46) * sized(side, 1, 1), kWarHide,
               {{8, -6}, {20, -3}, {18, 1}, {27, 4}, {24, 7}, {31, 13}, {8, 7}}, 1);
    hornedSkull(m, at(0, -1, 64) * sized(1.3f));
    return m;
}

Model warDrum() {
    Model m;
    m.lathe(mat4(1), kWarHide, {{11, 0}, {15, 10}, {15, 19}});
    m.lathe(mat4(1), matte(0xf0dcae), {{15.6f, 17}, {15.2f, 20}, {0, 20}});
    // k / 2 is a whole number, so two cords share each of the seven points at the rim and part by
    // 26 degrees below. Cord 1 ends at 26 and cord 2 at 51.4 - 26 = 25.4, so neighbours nearly
    // meet and form a zigzag.
    for (int k = 0; k < 14; ++k)
        m.rod(mat4(1), kRope, pointOf(onRound(51.4f * float(k / 2), 15.8f, 17)),
              pointOf(onRound(51.4f * float(k / 2) + (k % 2 ? 26 : -26), 13.6f, 4)), 0.7f, 0.7f);
    bone(m, at(0, 0, 20) * yaw(30) * sized(1.3f));
    return m;
}

Model cage() {
    Model m;
    m.tube(mat4(1), kBark, {-20, 0, 0}, {-26, 0, 76}, {6, 0, 68}, 3.4f, 2);
    m.rod(mat4(1), kRope, {4, 0, 68}, {4, 0, 52}, 0.7f, 0.7f);
    // Nine bars at 40 degrees close the ring and gather at height 53, just above the rope's lower
    // end at 52, so the cage hangs from it without a gap.
    for (int k = 0; k < 9; ++k)
        m.tube(at(4, 0, 20) * yaw(40.f * float(k)), kIron, {0, -11, 0}, {0, -14, 30}, {0, 0, 33}, 0.7f, 0.7f);
    m.lathe(at(4, 0, 18), kIron, {{0, 0}, {12, 0}, {12, 2}, {0, 2}});
    skull(m, at(4, -2, 26));
    rubble(m, at(-20, 0, 0), kRedRock, {5, 7}, 5, 4);
    return m;
}

Model campfire(float phase) {
    Model m;
    rubble(m, mat4(1), kRock, {15, 16}, 5, 10);
    // Five logs at 72 degrees lean together, from 12 out near the ground to 2 out at height 7,
    // under the flame.
    for (int k = 0; k < 5; ++k)
        m.rod(yaw(72.f * float(k)), kTimber, {0, -12, 1}, {0, -2, 7}, 2.3f, 2);
    flame(m, at(0, 0, 2) * sized(1.35f), phase);
    return m;
}

} // namespace bake::scenery
