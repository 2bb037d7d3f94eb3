// The kingdom's healers and wizards.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

constexpr Build kScholar{.girth = 0.92f, .limb = 0.85f};

// The outfit that four of the casters share. Only the hands take a skin colour here; the face is
// left to the caller, which adds it with its own hair and headgear.
void robe(const Biped& b, const Material& cloth, const Material& trim, const Material& hand) {
    torso(b, cloth);
    skirt(b, {cloth, trim, 14.5f, 5});
    sleeves(b, cloth, trim, hand);
    legs(b, cloth, kDarkLeather);
}

mat4 healer(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kAzure = matte(0x3f96f2);
    const Biped b(m, place, motion, Style::staff, kScholar);
    robe(b, kAzure, kWhite, kSkin);
    tabard(b, kWhite, kAzure);
    face(b, {.eye = {.iris = matte(0x2f8fd8), .size = 1.08f, .frown = -6}, .mouth = Mouth::lips, .nose = 0.7f});
    cap(b, hairOf(0xb85a2a), {.brow = 62, .radius = 10.8f, .fringe = 16});
    // Angles count down from the crown, so this cap ends at 44 degrees in front while the hair
    // runs on to about 62 and shows below it. Its radius of 12 keeps it outside the hair's 10.8.
    rimmedCap(b, kWhite, kAzure, {.brow = 44, .ears = 120, .nape = 140, .radius = 12});
    // Each braid is a chain of four shrinking balls: from link 0 to link 3 the height falls from
    // -8 to -17 and the radius from 2.6 to 1.85.
    for (const float side : kSides)
        for (int link = 0; link < 4; ++link)
            m.ball(b.head * at(side * 9, -4 - 0.9f * float(link), -8 - 3.f * float(link)), hairOf(0xb85a2a),
                   2.6f - 0.25f * float(link));
    // A stripe over the cap from front to back. The face looks along negative y, so the knots run
    // from y -3 to y 12.
    m.strand(b.head, kAzure, {{{0, -3, 11.4f}, 1.6f}, {{0, 6, 10}, 2}, {{0, 11.6f, 2}, 2.2f}, {{0, 12, -9}, 2.6f}});
    cape(b, {kAzure, kWhite, 14, 4});
    // The lift of 6 equals the ring's radius, so the upright ring's lowest point meets the place
    // that the staff returned, with the orb at its centre.
    const mat4 top = staff(b, kWhite, 24) * at(0, 0, 6);
    m.torus(top * pitch(90), kGold, 6, 1.1f);
    orb(b, top, kFrost, 2.8f);
    return b.head;
}

mat4 fireMage(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kSnow = hairOf(0xfbf8f2);
    const Biped b(m, place, motion, Style::staff, kScholar);
    robe(b, kRed, kGold, kSkin);
    belt(b, kBlue, kGold);
    face(b, {.eye = {.frown = 12, .brow = kWhite}, .nose = 1.5f});
    cap(b, kSnow, {.brow = 40, .nape = 140, .radius = 10.7f, .fringe = 18});
    beard(b, kSnow, 14);
    pointedHat(b, kRed, kGold, 16, 19);
    const mat4 top = staff(b, kWood, 24);
    m.lathe(top, kGold, {{1.4f, -2}, {3.8f, 1.5f}, {4.2f, 3}}, 12);
    // The flame swells with the pose's power and dies down with the fall: 5.9 at power 1 while
    // standing, 0.1 once fallen. The added 0.1 keeps the size above zero.
    flame(m, top * at(0, 0, 4), (3.8f + 2 * b.pose.power) * (1 - motion.fall()) + 0.1f, motion.t);
    // Moved to negative y, which is the front, so that the flame does not hide it.
    orb(b, top * at(0, -1, 4.5f), kSulphur, 2.2f);
    return b.head;
}

mat4 shadowMage(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kMidnight = matte(0x353060), kRaven = hairOf(0x2c2838);
    const Biped b(m, place, motion, Style::staff, {.girth = 0.88f, .limb = 0.85f, .leg = 1.1f});
    robe(b, kMidnight, kGold, kPale);
    tabard(b, kBlue, kGold);
    highCollar(b, kMidnight, kGold, 13);
    cape(b, {kBlue, kGold, 28, 7});
    face(b, {.skin = matte(0xf2cfb4), .eye = {.iris = matte(0x7a48c0), .frown = 18, .brow = kInk}, .nose = 1.1f});
    moustache(b, kRaven, 6);
    m.tube(b.head, kRaven, {0, -7, -7.6f}, {0, -9, -11}, {0, -12, -13.5f}, 2.4f, 0.3f);
    cap(b, kRaven, {.brow = 40, .nape = 135, .radius = 10.6f});
    // The dome, the crown and the band repeat the same pitch of -10, which keeps the hat in one
    // piece; change all three together.
    m.blob(b.head * at(0, 1, 8) * pitch(-10), kMidnight, {10.4f, 10.4f, 5}, 0.8f);
    m.lathe(b.head * pitch(-10), kMidnight, {{8, 10}, {6.6f, 17}, {8, 20}, {0, 20.5f}});
    m.torus(b.head * pitch(-10) * at(0, 0, 13), kGold, 7.6f, 1);
    const mat4 top = staff(b, kIron, 23) * at(0, 0, 7);
    // One prong is described and then mirrored by the negative scale. It starts at z -7, which
    // undoes the lift of 7 above, so both prongs grow from the staff's end and curl round the orb.
    for (const float side : kSides)
        m.strand(top * sized(side, 1, 1), kGold,
                 {{{0, 0, -7}, 1.7f}, {{6, 0, -3}, 1.7f}, {{6.6f, 0, 3}, 1.1f}, {{3, 0, 8}, 0.2f}});
    orb(b, top, kHex, 3);
    return b.head;
}

mat4 stormMage(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kSnow = hairOf(0xe6eefa), kCloud = matte(0x8cd0f4);
    const Biped b(m, place, motion, Style::staff, {.scale = 1.03f, .girth = 0.95f, .limb = 0.85f, .leg = 1.1f});
    robe(b, kWhite, kCloud, kSkin);
    belt(b, kGold, kFrost);
    pauldrons(b, kGold, kWhite, 5.4f);
    cape(b, {kCloud, kWhite, 28, 8});
    face(b, {.eye = {.iris = matte(0x2fb0e8), .frown = 16, .brow = kWhite}, .nose = 1.2f});
    longHair(b, kSnow, 17);
    beard(b, kSnow, 19, 5.5f);
    // Each ray is first moved out by 10 and then rolled, so all five stand on one arc. The middle
    // one is longest: 10 at 0 degrees, 8.25 at 28 and 6.5 at 56.
    for (const float fan : {-56.f, -28.f, 0.f, 28.f, 56.f})
        m.blade(b.head * at(0, -3, 0) * roll(fan) * at(0, 0, 10), kGold,
                {{-2, 0}, {2, 0}, {0, 10 - std::abs(fan) / 16}}, {0, 2}, 1.6f);
    const mat4 top = staff(b, kSteel, 17);
    // The jagged outline grows with the pose's power, from a scale of 0.9 at rest to 1.05 at power
    // 1.
    m.slab(top * sized(0.9f + 0.15f * b.pose.power), glowing(0xfff08a),
           {{0, 0}, {4.5f, 9}, {1, 8.4f}, {3.6f, 17}, {-4.5f, 5.6f}, {-0.8f, 6.2f}}, 0.9f);
    orb(b, top, kFrost, 2.2f);
    return b.head;
}

mat4 genie(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kLagoon = matte(0x3cb8e8);
    // This body hovers and gets no legs; the strand from the hips below takes their place.
    const Biped b(m, place, motion, Style::conjure, {.girth = 1.1f, .limb = 1.1f, .head = 0.92f, .hover = 4});
    brawn(b, kLagoon, matte(0x62cdf2));
    belt(b, kRed, kGold);
    arms(b, kLagoon, kGold, kLagoon);
    // The curl enters neighbouring knots with opposite signs, which bends the tail into an S,
    // while the trail pushes all but the first two knots backwards when walking.
    const float curl = 2.5f * motion.wave(), trail = motion.walks() ? 5 : 0;
    m.strand(b.hips, patterned(0x3cb8e8, patterns::tipped, 1, rgb(0xe4f8ff)),
             {{{0, 0, 1}, 7},
              {{curl, 0, -6}, 5.4f},
              {{-curl, 4 + trail, -12}, 3.4f},
              {{curl + 3, 10 + trail, -13}, 2},
              {{5, 14 + trail, -8 + curl}, 0.3f}});
    face(b, {.skin = kLagoon, .eye = {.frown = 6, .brow = kInk}, .nose = 1.3f, .ears = 5});
    moustache(b, kInk, 7.5f);
    m.tube(b.head, kInk, {0, -7, -7.6f}, {0, -8, -14}, {0, -13, -12}, 2.2f, 0.3f);
    for (const float side : kSides) {
        // Two thick rings rolled 15 degrees either way cross each other to form the turban's
        // folds; the white ball below fills the gap in their middle.
        m.torus(b.head * at(0, 1, 8) * roll(side * 15), kWhite, 8.4f, 4);
        m.torus(b.head * at(side * 10.5f, 0, -6) * pitch(90), kGold, 2, 0.6f);
    }
    m.ball(b.head * at(0, 1, 11), kWhite, 7.5f);
    m.blob(b.head * at(0, -11, 8.6f), glossy(0xe82a48), {2.2f, 1.6f, 2.8f});
    feather(m, b.head * at(0, -10, 10) * pitch(-14), kGold, 12);
    orb(b, b.mainHand() * at(0, -1, 6), kVenom, 2.6f);
    return b.head;
}

mat4 succubus(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kRose = matte(0xf8a8b4), kPlum = matte(0xb8368c);
    const Biped b(m, place, motion, Style::conjure,
                  {.girth = 0.78f, .limb = 0.76f, .head = 0.94f, .leg = 1.15f, .hover = 3});
    torso(b, kNavy);
    skirt(b, {kNavy, kGold, 9, 5, 3});
    belt(b, kGold, kPlum);
    arms(b, kRose, kNavy, kRose);
    legs(b, kRose, kNavy);
    face(b, {.skin = kRose,
             .eye = {.iris = matte(0x8a3cd0), .size = 1.08f, .frown = 12, .brow = kInk},
             .mouth = Mouth::lips,
             .nose = 0.7f,
             .ears = 6});
    longHair(b, hairOf(0x6a2c94), 15);
    horns(m, b.head, kGold, {14, -2, 11}, {8, -2, 18}, 2.4f);
    // The mirror stands left of the offset and the yaw, so both are written for one side and hold
    // for the other.
    for (const float side : kSides)
        batWing(m, b.chest * sized(side, 1, 1) * at(3, 5, 5) * yaw(28) * sized(0.85f), matte(0xf070b0), kPlum,
                motion.wave());
    // Shared by the strand's last knot and the blade, so the spade stays on the tail's end as it
    // sways. The knot before takes half the sideways swing.
    const vec3 tip{5 * motion.wave(1, 0.2f), 19, 2};
    m.strand(b.hips, kPlum, {{{0, 4, 0}, 1.2f}, {{0, 11, -7}, 1}, {{tip.x / 2, 17, -5}, 0.8f}, {tip, 0.6f}});
    m.blade(b.hips * at(tip) * yaw(50), kPlum, {{0, 0}, {3, -0.6f}, {0, 5.5f}, {-3, -0.6f}}, {0, 1}, 1);
    orb(b, b.mainHand() * at(0, -1, 5), glowing(0xff6ac8), 2.2f);
    return b.head;
}

} // namespace

// Figures are found by these ids, not by the function names. None of the six names a disguise, so
// each keeps the default of none.
std::vector<Role> casters() {
    return {{"mag_blue", healer},     {"mag_red", fireMage}, {"mag_black", shadowMage},
            {"mag_white", stormMage}, {"genie", genie},      {"succubus", succubus}};
}

} // namespace bake::figures
