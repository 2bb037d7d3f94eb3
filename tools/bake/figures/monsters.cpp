// The monsters of the swamp.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

#include <glm/matrix.hpp>

namespace bake::figures {
namespace {

// The knots lean to opposite sides as they climb, by -sway at 13, half the sway at 17.5 and the
// full sway at the head, so the lock bends in an S. It starts 8 from the middle of a head of
// radius 10, which keeps its root buried. In death wave() sinks to 0 and the sideways bends go
// with it.
void snakeLock(const Biped& b, const mat4& root, const Material& scales, float lag) {
    const float sway = 2 * b.motion.wave(1, lag);
    const vec3 head{sway, -3.5f, 18.5f};
    b.model.strand(root, scales,
                   {{{0, 0, 8}, 2.2f}, {{-sway, 2.4f, 13}, 1.8f}, {{sway / 2, 1, 17.5f}, 1.5f}, {head, 1.9f}});
    b.model.rod(root, kRed, head, head + vec3(0, -4, -0.6f), 0.5f, 0.25f);
    for (const float side : kSides)
        b.model.ball(root * at(head + vec3(side * 1.3f, -0.6f, 1)), matte(0xffd92e), 0.6f);
}

// The upper body is built as for other bipeds, but legs() is not called: one strand of coils runs
// from the hips to the ground instead.
mat4 medusa(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kJade = matte(0x86d8c0), kCoils = patterned(0x8a44b8, patterns::banded, 0.45f, rgb(0x55287c));
    const Biped b(m, place, motion, Style::whirl,
                  {.girth = 0.86f, .limb = 0.8f, .head = 0.92f, .leg = 1.12f, .arm = 1.1f});
    torso(b, kJade);
    m.blob(b.chest * at(0, -0.6f, 2.5f), kGold, {7.4f, 6, 3.8f}, 0.7f);
    belt(b, kGold, kEmber);
    arms(b, kJade, kGold, kJade);
    const float slither = motion.walks() ? 5 : 1.5f;
    // One knot of the tail, `y` behind the body. A fixed bend of 5 * sin(y / 5) is added to a
    // moving one that lags by y / 34 turns, so the wave travels towards the tip. The moving part
    // grows from 0.45 of `slither` at y = 3 to the whole of it from y = 14. At y = 12 the fixed
    // part is about 3.4 and the moving part reaches 0.9 * slither to either side.
    const auto coil = [&](float y, float z, float radius) {
        return Knot{{slither * motion.wave(1, y / 34) * std::min(1.f, 0.3f + y / 20) + 5 * std::sin(y / 5), y, z},
                    radius};
    };
    // The coils lie in a frame of their own, which takes the pose's spin but not its lean or
    // crouch, so those cannot tip the tail off the ground. In death it slides 18 forward.
    const mat4 ground = place * sized(kStature) * sized(-1, 1, 1) * yaw(b.pose.spin) * at(0, -18 * motion.fall(), 0);
    // The first knot is the position of the hips brought into the ground's frame; it keeps the
    // tail joined to the body wherever the pose puts them.
    m.strand(ground, kCoils,
             {{pointOf(glm::inverse(ground) * b.hips), 6.4f},
              {{0, -4, 8}, 6.4f},
              coil(3, 5.5f, 5.8f),
              coil(12, 4.8f, 4.8f),
              coil(21, 3.8f, 3.7f),
              coil(28, 5, 2.4f),
              coil(31, 12, 0.4f)});
    face(b, {.skin = kJade, .eye = {kSulphur, 1.05f, 22, kViolet}, .mouth = Mouth::fangs, .nose = 0.7f});
    cap(b, kViolet, {.brow = 52, .radius = 10.5f});
    // Nine locks fan out from -92 to 92 degrees in steps of 23. Odd ones are pitched to -52 and
    // even ones to -4, which makes two staggered rows, and the lag of 0.37 turns keeps neighbours
    // out of step.
    for (int k = 0; k < 9; ++k) {
        const mat4 root = b.head * pitch(k % 2 ? -52.f : -4.f) * roll(23.f * float(k - 4));
        snakeLock(b, root, matte(k % 2 ? 0x8a44b8 : 0x2a9a78), 0.37f * float(k));
    }
    for (const Limb& arm : b.arms)
        scimitar(m, arm.tip, glossy(0xffd070), kIron, 19);
    swoosh(b, 20, rgb(0xb8ffd8));
    return b.head;
}

mat4 harpy(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kDown = hairOf(0xb84868), kQuills = patterned(0xdc7484, patterns::tipped, 1, rgb(0x5c3060)),
                       kTalon = matte(0xf0b838);
    // The tilt turns about a point 26 above the ground, not about the feet: the last shift brings
    // that point to the origin and the first puts it back. Outside an attack both curves are 0 and
    // the shifts cancel out.
    const mat4 swoop = at(0, 0, 26 + 7 * motion.windup()) * pitch(-46 * motion.blow()) * at(0, -8 * motion.blow(), -26);
    const Biped b(m, place * swoop, motion, Style::claw, {.scale = 0.94f, .girth = 0.85f, .hover = 8});
    torso(b, kDown);
    skirt(b, {kDown, kSable, 7, 3, 4});
    collar(b, hairOf(0xf0dcd0), 2.6f);
    for (const float fan : {-30.f, 0.f, 30.f})
        feather(m, b.hips * at(0, 4, 0) * yaw(fan) * pitch(-112), kQuills, 19);
    // The legs are drawn by hand from the joints of the rig, with a feathered thigh and a bare
    // shin. Three toes point ahead and the one at 180 degrees behind; the last point of the tube,
    // 4 below the foot, hooks them downwards.
    for (const Limb& leg : b.legs) {
        m.rod(b.root, kDown, leg.root, leg.joint, 3.4f, 2.4f);
        m.rod(b.root, kTalon, leg.joint, leg.end, 1.4f, 1.3f);
        for (const float toe : {-40.f, 0.f, 40.f, 180.f})
            m.tube(leg.tip * yaw(toe), kTalon, {0, 0, 0}, {0, -6, 1}, {0, -6.5f, -4}, 1.3f, 0.2f);
    }
    // The wings' yaw closes from 22 degrees to 0 as the body falls. The windup is added to the
    // beat, so in an attack the value can pass 1: at t = 0.46 it is about 1.25.
    for (const float side : kSides)
        featheredWing(m, b.chest * sized(side, 1, 1) * at(5, 1, 5) * yaw(22 * (1 - motion.fall())) * pitch(-18), kDown,
                      kQuills, motion.wave() + motion.windup());
    face(b,
         {.skin = matte(0xe4c4c8), .eye = {kSulphur, 1.05f, 26, kInk}, .mouth = Mouth::fangs, .nose = 1.7f, .ears = 7});
    spikyHair(b, hairOf(0x74346c), 8);
    return b.head;
}

mat4 minotaur(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kCoat = patterned(0x96482c, patterns::streaks, 0.8f, rgb(0x7c3820)), kMuzzle = matte(0xdca488),
                       kMane = hairOf(0x3c2420);
    const Biped b(m, place, motion, Style::sweep,
                  {.scale = 1.32f, .girth = 1.35f, .limb = 1.3f, .head = 0.8f, .arm = 1.2f, .hunch = 12});
    brawn(b, kCoat, matte(0xb86c48));
    skirt(b, {kSable, kCrimson, 8, 2, 2});
    belt(b, kIron, kGold);
    arms(b, kCoat, kIron, kCoat);
    legs(b, kCoat, kInk);
    m.lump(b.chest * at(0, 2.5f, 8), kMane, {9, 7, 5.5f}, 0.2f);
    // The end of the tail and the tuft below use the same 3 * wave() and the same 18, and must be
    // changed together or the tuft comes off.
    m.tube(b.hips, kCoat, {0, 7, 0}, {0, 16, -8}, {3 * motion.wave(), 18, 0}, 1.3f, 1);
    m.blob(b.hips * at(3 * motion.wave(), 18, 1.5f), kMane, {2, 2, 3.2f});
    m.ball(b.head, kCoat, 10);
    m.lump(b.head * at(0, -1, 8), kMane, {6, 6.5f, 4}, 0.25f);
    const mat4 muzzle = b.head * at(0, -9, -5);
    m.blob(muzzle, kMuzzle, {6.6f, 6, 4.6f}, 0.75f);
    // The lower jaw turns about the muzzle's origin before it is moved down, so it swings open as
    // on a hinge, by 20 degrees at a full shout.
    m.blob(muzzle * pitch(20 * b.pose.shout) * at(0, 0.5f, -4), kMuzzle, {5, 5, 2});
    m.torus(muzzle * at(0, -6.2f, -2.4f) * pitch(80), kGold, 2.8f, 0.75f);
    for (const float side : kSides) {
        m.blob(muzzle * at(side * 3, -5.2f, 1.2f), kInk, {1.3f, 0.9f, 1.1f});
        m.blob(b.head * at(side * 12, 1, 0) * roll(side * 15), kCoat, {4.4f, 1.4f, 2.4f});
        // face() is not used for this head, so the eyes are set directly, at radius 12 to stand
        // clear of the ball of 10.
        eye(m, onHead(b.head, side * 30, 12), side, {kEmber, 1.05f, 28, kMane}, motion);
    }
    horns(m, b.head, patterned(0xeee4c6, patterns::tipped, 1, rgb(0x8a7460)), {27, 0, 4}, {20, -8, 20}, 3.8f);
    axe(m, b.mainHand(), kRust, 25, 11, 2);
    swoosh(b, 30);
    return b.head;
}

mat4 troll(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kHide = patterned(0x7ca4bc, patterns::mottled, 0.8f, rgb(0x5c80a4)), kPaunch = matte(0xb0ccd0);
    const Biped b(
        m, place, motion, Style::smash,
        {.scale = 1.9f, .girth = 1.4f, .limb = 1.25f, .head = 0.66f, .leg = 0.88f, .arm = 1.35f, .hunch = 17});
    brawn(b, kHide, kHide);
    m.blob(b.chest * at(0, -4, -3), kPaunch, {8.6f, 7.4f, 7.2f});
    skirt(b, {kFur, kDarkLeather, 7, 1, 3});
    arms(b, kHide, kHide, kHide);
    legs(b, kHide, kHide);
    // Six lumps climb the back in a zigzag: the yaw flips between -32 and 32 while the pitch goes
    // from -18 to -83 in steps of 13.
    for (int k = 0; k < 6; ++k)
        m.lump(b.chest * at(0, 0, 2) * yaw(k % 2 ? 32.f : -32.f) * pitch(-18 - 13.f * float(k)) * at(0, 0, 8.6f),
               patterned(0x8c8894, patterns::mottled, 0.5f, rgb(0x5c8c40)), {3, 3, 3.6f}, 0.3f, k);
    // The mouth is left out here because tuskedJaw() supplies one.
    face(b, {.skin = kHide, .eye = {kSulphur, 0.95f, 18, kSable}, .mouth = Mouth::none, .nose = 2.1f, .ears = 10});
    tuskedJaw(b, kHide, 9);
    // A crest of four tapering spikes, pitched at 14, -8, -30 and -52 degrees, with their roots
    // sunk 1 below the skin.
    for (int k = 0; k < 4; ++k)
        m.rod(b.head * pitch(14 - 22.f * float(k)), hairOf(0xe0502a), {0, 0, 9}, {0, 3, 18}, 3, 0.3f);
    club(m, b.mainHand(), kDarkWood, kBone, 24, 4.6f);
    swoosh(b, 25);
    // Whoever measures the head by the scale of this frame, as bust() does with the one it gets,
    // finds it 15 per cent larger and leaves more room round it.
    return b.head * sized(1.15f);
}

} // namespace

std::vector<Role> monsters() {
    return {{"medusa", medusa}, {"garpy", harpy}, {"minotaur", minotaur}, {"trol", troll, Disguise::boulder}};
}

} // namespace bake::figures
