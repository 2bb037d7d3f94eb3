/*
 * Assembles each goblin lair from shared props: a builder starts an empty model, adds parts at
 * fixed places and returns it. The front faces negative y, z is up and the ground lies at 0.
 * Transforms apply from right to left, so a scale written last resizes a part without moving its
 * place.
 */
#include "scenery/architecture.hpp"
#include "scenery/lairs.hpp"
#include "scenery/props.hpp"

namespace bake::scenery {
namespace {

// Two tusks that arch over a doorway.
void tusks(Model& m, const mat4& place, float halfWidth, float height) {
    for (const float side : kSides)
        m.tube(place, kBone, {side * halfWidth, 0, 0}, {side * halfWidth * 1.5f, -4, height * 0.6f},
               {side * halfWidth * 0.35f, -4, height}, height / 10, 0.4f);
}

void lookout(Model& m, const mat4& place, float height) {
    for (int k = 0; k < 4; ++k) {
        const mat4 side = place * yaw(90.f * float(k));
        m.rod(side, kBark, {19, -19, 0}, {13, -13, height + 30}, 3, 2);
        // Starting and ending on opposite hands makes the two struts cross.
        for (const float hand : kSides)
            m.rod(side, kWood, {hand * 18, -18, 8}, {hand * -15, -15, height - 8}, 1.4f, 1.4f);
        palisade(m, side * at(0, 0, height) * sized(0.72f), {-25, -26}, {25, -26}, 22);
    }
    m.box(place * at(0, 0, height), kBoards, {20, 20, 2});
    m.lathe(place * at(0, 0, height + 30) * yaw(45), kWarHide, {{31, 0}, {13, 11}, {0, 26}}, 4);
}

} // namespace

Model goblinHut() {
    Model m;
    tent(m, at(0, 4, 0), kHide, 42, 70);
    tent(m, at(46, 14, 0) * yaw(35), kWarHide, 22, 40);
    tusks(m, at(0, -38, 0), 17, 42);
    hornedSkull(m, at(0, -17, 55) * sized(1.3f));
    palisade(m, mat4(1), {-54, 8}, {-38, -26}, 26);
    barrel(m, at(36, -28, 0));
    bone(m, at(18, -50, 0) * yaw(20));
    return m;
}

Model goblinFort() {
    Model m;
    // Listed from one gatepost round to the other. Seven walls join the eight corners, and the
    // span left between the last and the first is the 36 units of the gate.
    const vec2 corners[] = {{18, -44}, {52, -32}, {62, 8}, {38, 46}, {-38, 46}, {-62, 8}, {-52, -32}, {-18, -44}};
    for (int k = 0; k < 7; ++k)
        palisade(m, mat4(1), corners[k], corners[k + 1], 38);
    tent(m, at(18, 8, 0), kWarHide, 36, 82);
    lookout(m, at(-30, 16, 0) * sized(0.85f), 72);
    for (const float side : kSides) {
        stake(m, at(side * 18, -45, 0) * sized(1.35f), 48);
        banner(m, at(side * 35, -42, 30) * yaw(side * 19), kScarlet, kBone);
    }
    m.box(at(0, -40, 22), kGloom, {15, 1, 22});
    m.rod(mat4(1), kBark, {-26, -47, 47}, {26, -47, 48}, 3.6f, 3.6f);
    hornedSkull(m, at(0, -52, 52) * sized(1.6f));
    return m;
}

Model orcHall() {
    Model m;
    const Hall plan{.half = {36, 40}, .eaves = 28, .rise = 44, .walls = kOldBoards, .roof = kWarHide};
    hall(m, at(0, 6, 0), plan);
    for (const float side : kSides) {
        // Rib pairs cross over the ridge: each starts at 56 on one side and ends 6 past the middle
        // on the other, at height 85, above the ridge at 72. The horn starts at that same point,
        // so the two must move together.
        for (const float y : {-39.f, -9.f, 21.f, 51.f}) {
            m.tube(at(0, y, 0), kBark, {side * 56, 0, 0}, {side * 42, 0, 40}, {side * -6, 0, 85}, 2.8f, 2.4f);
            m.tube(at(0, y, 0), kBone, {side * -6, 0, 85}, {side * -14, 0, 94}, {side * -11, 0, 104}, 2.6f, 0.2f);
        }
        shield(m, at(side * 26, -37, 17), kIron);
        brazier(m, at(side * 38, -54, 0), side / 4);
    }
    archway(m, at(0, -35, 0), kGloom, kBark, 12, 33);
    tusks(m, at(0, -42, 0), 15, 38);
    hornedSkull(m, at(0, -41, 52) * sized(1.8f));
    return m;
}

Model goblinTower() {
    Model m;
    lookout(m, mat4(1), 64);
    hornedSkull(m, at(0, -23, 66) * sized(1.2f));
    // The roof's peak is at 64 + 30 + 26 = 120, so the pennant's foot is sunk 3 units into it.
    pennant(m, at(0, 0, 117), kIron);
    for (const float degrees : {-50.f, 0.f, 50.f, 100.f})
        stake(m, onRound(degrees, 18, 0) * pitch(42) * sized(0.7f), 30);
    return m;
}

} // namespace bake::scenery
