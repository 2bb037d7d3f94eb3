// The kingdom's bowmen, and the elf who turned against it.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

// Both elves share this build. The leg of 1.2 raises the hips to 14.5 * 1.2 = 17.4 before any
// crouch, and plantLeg lengthens the thigh and shin by the same factor.
constexpr Build kElfin{.girth = 0.82f, .limb = 0.8f, .head = 0.94f, .leg = 1.2f, .arm = 1.05f};

// The Biped solves each joint in its constructor, so the calls that follow only hang shapes on a
// finished pose. The returned head frame carries the figure's scale, lean and mirroring with it.
mat4 ranger(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kForest = matte(0x1f7a58);
    const Biped b(m, place, motion, Style::bow, {.girth = 0.92f, .limb = 0.92f});
    torso(b, kLeather);
    skirt(b, {kForest, kLinen, 6, 2, 1.5f});
    belt(b, kDarkLeather, kGold);
    baldric(b, kBlue);
    arms(b, kLinen, kDarkLeather, kSkin);
    legs(b, kLinen, kDarkLeather);
    cape(b, {kBlue, kNavy, 19, 4, 2});
    face(b, {.eye = {.iris = matte(0x4a7a30), .frown = 10}});
    cap(b, hairOf(0x9a5426), {.brow = 66, .radius = 10.7f, .fringe = 16});
    hood(b, kForest, matte(0xe6c870), 9);
    feather(m, b.head * at(10, 1, 4) * roll(24) * pitch(-18), kWhite, 14);
    quiver(b, kLeather, kWhite);
    bow(b, kWood, kLinen, 17);
    return b.head;
}

mat4 elf(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kSky = matte(0x4cb4ec), kBlonde = hairOf(0xffd860);
    const Biped b(m, place, motion, Style::bow, kElfin);
    torso(b, kSky);
    skirt(b, {kSky, kWhite, 8, 4, 3});
    belt(b, kGold, kWhite);
    arms(b, kSkin, kWhite, kSkin);
    legs(b, kWhite, kLeather);
    collar(b, kWhite, 1.8f);
    face(b, {.eye = {.iris = matte(0x2aa868), .size = 1.08f, .brow = matte(0xc89a30)},
             .mouth = Mouth::lips,
             .nose = 0.7f,
             .ears = 10});
    hair(b, kBlonde);
    plume(b, kBlonde, {0, 5, 9}, 5, 24, 4);
    // The pitch of -30 leans the head's up axis backwards, which puts the ring's centre at about
    // (0, 5.6, 9.7), just outside the root of the plume at (0, 5, 9). Move one and the other must
    // follow.
    m.torus(b.head * pitch(-30) * at(0, 0, 11.2f), kSky, 2.6f, 1.1f);
    quiver(b, kWhite, kSky);
    bow(b, kWhite, kGold, 21, 3);
    return b.head;
}

mat4 knightArcher(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::crossbow, {.girth = 1.05f});
    torso(b, kMail);
    tabard(b, kBlue, kWhite);
    belt(b, kLeather, kSteel);
    arms(b, kMail, kBlue, kLeather);
    legs(b, kNavy, kSteel);
    face(b, {.eye = {.frown = 8}, .nose = 1.2f});
    moustache(b, hairOf(0x6a3c20), 6.5f);
    cap(b, kMail, {.brow = 50, .ears = 145, .nape = 150, .radius = 10.7f});
    const mat4 kettle = b.head * pitch(-12);
    // The points are radius and height. The two at radius 16 give the brim a thick edge, and the
    // last at radius 0 closes the crown. At height 7.2 the wall is about 10 wide, which is why the
    // band below has that radius.
    m.lathe(kettle, kSteel, {{10, 5}, {16, 3.4f}, {16, 4.2f}, {10.2f, 6.6f}, {9, 10.5f}, {5.5f, 13.4f}, {0, 14.6f}},
            20);
    m.torus(kettle * at(0, 0, 7.2f), kBlue, 10, 1.2f);
    quiver(b, kBlue, kWhite);
    crossbow(b, kWood, kSteel, 25);
    return b.head;
}

mat4 darkElf(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kDusk = matte(0x9c88cc), kSilver = hairOf(0xece6f6);
    const Biped b(m, place, motion, Style::bow, kElfin);
    torso(b, kSable);
    // Rips of 5 in a length of 12 let the hem hang between 7 and 12 below the waist.
    skirt(b, {kCrimson, kSable, 12, 3, 5});
    belt(b, kCrimson, kSteel);
    arms(b, kDusk, kSable, kDusk);
    legs(b, kSable, kIron);
    // A size of 4.6 scales the plates by 4.6 / 5 = 0.92, and the spikes with them, so a spike of 6
    // comes out about 5.5 long.
    pauldrons(b, kIron, kCrimson, 4.6f, 6);
    cape(b, {kSable, kCrimson, 26, 5, 6});
    face(b, {.skin = kDusk, .eye = {kEmber, 1, 24, kSilver}, .mouth = Mouth::grim, .nose = 0.8f, .ears = 13});
    spikyHair(b, kSilver, 9);
    bow(b, kSable, kEmber, 21, 5);
    return b.head;
}

} // namespace

std::vector<Role> archers() {
    return {{"ranger", ranger}, {"elf", elf}, {"knightarcher", knightArcher}, {"elf_evil", darkElf}};
}

} // namespace bake::figures
