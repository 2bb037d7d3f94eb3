// What rises from the graveyards, and those who raise it.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

mat4 skeleton(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::slash, {.girth = 0.85f, .hunch = 5});
    bones(b);
    skull(b, kEmber);
    // A crack in the skull. Each knot lies about 10.2 from the head's centre, so the line follows
    // the bone's surface; moving a knot inwards would sink it. It thins to 0.2 at both ends.
    m.strand(b.head, kInk,
             {{{3, -6.4f, 7.4f}, 0.2f}, {{4.6f, -3.6f, 8.4f}, 0.4f}, {{3, -1, 9.6f}, 0.4f}, {{4.6f, 2, 9}, 0.2f}});
    sword(m, b.mainHand(), kRust, kIron, 24, 2.8f);
    swoosh(b, 24);
    return b.head;
}

mat4 skeletonArcher(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::bow, {.girth = 0.85f});
    bones(b);
    skull(b, kEmber);
    hood(b, kViolet, kSable, 12);
    cape(b, {kViolet, kSable, 15, 3, 5});
    quiver(b, kSable, kCrimson);
    bow(b, kDarkWood, kBone, 18, 3);
    return b.head;
}

mat4 skeletonWarrior(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::smash, {.scale = 1.05f});
    bones(b);
    skull(b, kEmber);
    skirt(b, {kViolet, kSable, 9, 2, 4});
    belt(b, kIron, kRust);
    pauldrons(b, kIron, kRust, 5.8f, 5);
    rimmedCap(b, kIron, kRust, {.brow = 64, .ears = 112, .nape = 120, .radius = 11.2f});
    horns(m, b.head, kBone, {19, 1, 8}, {15, -7, 15}, 2.8f);
    axe(m, b.mainHand(), kRust, 22, 11, 1);
    // roundShield draws the shield and returns its frame, on which the skull is then set. The
    // smaller middle factor, 0.3 against 0.45, flattens the skull against the shield.
    trophySkull(m, roundShield(b, kViolet, kIron, 9.5f) * sized(0.45f, 0.3f, 0.45f), kInk);
    swoosh(b, 26);
    return b.head;
}

mat4 skeletonMage(Model& m, const mat4& place, const Motion& motion) {
    const Biped b(m, place, motion, Style::staff, {.girth = 0.9f});
    bones(b);
    skull(b, kVenom);
    skirt(b, {kCrimson, kSable, 15, 5, 4});
    belt(b, kSable, kVenom);
    sleeves(b, kCrimson, kSable, kBone);
    cape(b, {kCrimson, kSable, 26, 5, 5});
    highCollar(b, kSable, kCrimson, 10);
    crown(b, metallic(0xb89a48), kVenom, 11);
    // staff() returns the frame of its top. Three prongs, 120 degrees apart, bulge outwards and
    // close in again at height 11, forming a cage round the orb, which spans 2.5 to 8.5.
    const mat4 top = staff(b, kBone, 22);
    for (const float turn : {0.f, 120.f, 240.f})
        m.tube(top * yaw(turn), kBone, {0, 0, 0}, {8, 0, 4}, {2.5f, 0, 11}, 1.2f, 0.2f);
    orb(b, top * at(0, 0, 5.5f), kVenom, 3);
    return b.head;
}

mat4 zombie(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kRot = patterned(0x9cbcae, patterns::mottled, 0.7f, rgb(0x7a8ca0)),
                       kRags = patterned(0x7a5690, patterns::spotted, 0.8f);
    // This Biped is not const because its head is changed on the next line.
    Biped b(m, place, motion, Style::shamble, {.girth = 1.08f, .limb = 0.95f, .arm = 1.25f, .hunch = 12});
    // The lolling tilt, 14 degrees and a slow sway, must be applied before any part is drawn, or
    // pieces hung on the head would disagree about where it is.
    b.head = b.head * roll(14 + 5 * motion.wave());
    torso(b, kRags);
    skirt(b, {kRags, kRags, 7, 1, 4});
    arms(b, kRags, kRot, kRot);
    claws(b, kRot, 3.5f);
    legs(b, kDarkLeather, kRot);
    m.ball(b.head, kRot, 10);
    // The eyes are drawn one by one, not in a loop over kSides, because they differ: the first is
    // nearly twice the size of the second, sits higher and has another tilt.
    eye(m, onHead(b.head, 25, 0), 1, {kSulphur, 1.35f, -10, kSable}, motion);
    eye(m, onHead(b.head, -25, -4), -1, {kSulphur, 0.75f, 16, kSable}, motion);
    const mat4 maw = onHead(b.head, 0, -35) * roll(-10);
    // The mouth grows taller with shout. The teeth use the same frame, so they share its slant,
    // but they do not move as it opens.
    m.blob(maw, kMaw, {4, 1.1f, 2.2f + b.pose.shout});
    for (const float x : {-2.f, 1.2f})
        m.blob(maw * at(x, -0.8f, 1.2f), kBone, {0.9f, 0.5f, 1.1f}, 0.5f);
    // A swelling that bulges through the scalp: its centre is 7.4 out, inside the head's radius of
    // 10, so only the outer part shows.
    m.lump(onHead(b.head, 50, 52, 7.4f), patterned(0xec8ca0, patterns::mottled, 0.25f), {5.4f, 4.4f, 5.4f}, 0.14f);
    for (const float round : {-90.f, -40.f, -150.f, 170.f})
        m.tube(b.head * yaw(round), kSable, {0, -3, 9}, {0, -7, 15}, {0, -11, 10}, 1.1f, 0.3f);
    return b.head;
}

mat4 vampire(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kWaxen = matte(0xdcdcf0), kSlick = glossy(0x262034);
    const Biped b(m, place, motion, Style::claw, {.girth = 0.9f, .limb = 0.85f, .leg = 1.15f, .arm = 1.15f});
    torso(b, kSable);
    m.blob(b.chest * at(0, -4, 2.5f), kWhite, {3.4f, 2.6f, 6});
    m.ball(b.chest * at(0, -6.4f, 5), glossy(0xe82a48), 1.6f);
    belt(b, kCrimson, kGold);
    arms(b, kSable, kSable, kWaxen);
    claws(b, kWaxen, 5);
    legs(b, kSable, kInk);
    highCollar(b, kSable, kRed, 17);
    // The cape's spread rises from 11 to 20 as the windup goes from 0 to 1, so it flares before he
    // strikes.
    cape(b, {kSable, kRed, 30, 11 + 9 * motion.windup(), 5});
    face(b, {.skin = kWaxen, .eye = {kEmber, 1, 24, kInk}, .mouth = Mouth::fangs, .ears = 7});
    cap(b, kSlick, {.brow = 44, .ears = 82, .nape = 130, .radius = 10.6f});
    // A widow's peak: a lock that runs down the forehead, narrowing from 3.6 to 0.3.
    m.tube(b.head, kSlick, {0, -4, 6.8f}, {0, -8, 6.6f}, {0, -9.6f, 3.2f}, 3.6f, 0.3f);

    return b.head;
}

mat4 necromancer(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kShroud = matte(0x40305c);
    const Biped b(m, place, motion, Style::reap, {.scale = 0.99f, .hunch = 8, .hover = 3});
    torso(b, kShroud);
    skirt(b, {kShroud, kViolet, 18, 4, 6});
    belt(b, kCrimson, kBone);
    sleeves(b, kShroud, kViolet, kBone);
    cape(b, {kShroud, kInk, 29, 6, 8});
    // A near-black ball stands in for a face, leaving only the eyes to show within the hood. No
    // legs are drawn either: the build hovers by 3 and the long skirt covers the space.
    m.ball(b.head, matte(0x100a18), 10);
    hood(b, kShroud, kViolet, 6);
    horns(m, b.head, kBone, {17, 3, 10}, {11, 4, 21}, 2.6f);
    // One pass for each side places an eye and a trophy skull on the shoulder, both mirrored by
    // the sign of `side`.
    for (const float side : kSides) {
        eye(m, onHead(b.head, side * 23, -4), side, {kVenom, 1.1f, 26, kInk}, motion);
        trophySkull(m, b.chest * at(side * 10, 0, 8) * yaw(side * 35) * sized(0.42f), kInk);
    }
    scythe(m, b.mainHand(), kBlade, kVenom);
    swoosh(b, 34, rgb(0xa4ff80));
    return b.head;
}

mat4 witch(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kHag = matte(0xa8d088);
    const bool flies = motion.act == Act::fly;
    // In flight she stays 20 up until motion.t is 0.7, then sinks smoothly: 10 at 0.875 and about
    // 1.1 at 1, because the descent only ends at 1.05. The faster wave adds a bob. In any other
    // act the height is 0.
    const float height = flies ? 20 * (1 - smoothstep(0.7f, 1.05f, motion.t)) + 1.5f * motion.wave(3) : 0;
    // The height goes into `place`, before the Biped is made, so joints, clothes and broom all
    // rise together.
    const Biped b(m, place * at(0, 0, height), motion, Style::sweep, {.girth = 0.95f, .limb = 0.8f, .hunch = 13});
    torso(b, kSable);
    skirt(b, {kViolet, kSable, 13, 6, 3});
    belt(b, kCrimson, kGold);
    sleeves(b, kSable, kViolet, kHag);
    legs(b, patterned(0xf08a22, patterns::banded, 1, rgb(0x241622)), kInk);
    face(b, {.skin = kHag, .eye = {kSulphur, 1, 20, kInk}, .mouth = Mouth::grin, .nose = 2.6f});
    m.rod(b.head, kHag, {0, -6, -7.5f}, {0, -10, -10.5f}, 2.8f, 1.2f);
    tresses(b, hairOf(0xd8541e), 14);
    pointedHat(b, kSable, kViolet, 19, 22);
    // The broom is a quarter larger in flight than when she fights with it.
    broom(m, flies ? b.mainHand() * sized(1.25f) : b.mainHand());
    swoosh(b, 33, rgb(0xd890ff));
    return b.head;
}

} // namespace

// The five that rise from graves carry Disguise::grave; the other three leave that field at its
// default. The names are looked up as written, such as "mag_evil" and "witch" for the advisor's
// faces.
std::vector<Role> undead() {
    return {{"skelet", skeleton, Disguise::grave},
            {"skeletarcher", skeletonArcher, Disguise::grave},
            {"skeletwarrior", skeletonWarrior, Disguise::grave},
            {"skeletmage", skeletonMage, Disguise::grave},
            {"zombe", zombie, Disguise::grave},
            {"vampire", vampire},
            {"mag_evil", necromancer},
            {"witch", witch}};
}

} // namespace bake::figures
