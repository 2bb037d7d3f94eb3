// The forest's two giants: a tree that walks, and a stump that breaks trees.

#include "figures/body.hpp"
#include "figures/cast.hpp"
#include "figures/head.hpp"
#include "figures/weapons.hpp"

namespace bake::figures {
namespace {

// Limbs like boughs, with twigs for fingers and roots for toes.
void boughs(const Biped& b, const Material& bark) {
    // The limbs are drawn directly from the Biped's joints, in the space of b.root, in place of
    // arms() and legs(). Their thickness follows the build's `limb`, so a stouter figure gets
    // stouter boughs.
    const float limb = b.build.limb;
    for (const Limb& arm : b.arms) {
        b.model.strand(b.root, bark, {{arm.root, 3.2f * limb}, {arm.joint, 2.2f * limb}, {arm.end, 2.6f * limb}});
        // A twig growing from the elbow. Its reach is a share of arm.root.x, whose sign differs
        // between the arms, so it points outwards on both without a separate `side`.
        b.model.tube(b.root * at(arm.joint), bark, {0, 0, 0}, {arm.root.x * 0.4f, 1, 1}, {arm.root.x * 0.5f, 2, 6},
                     1.2f, 0.2f);
    }
    for (const Limb& leg : b.legs) {
        b.model.strand(b.root, bark, {{leg.root, 4 * limb}, {leg.joint, 3 * limb}, {leg.end, 3.2f * limb}});
        // Three roots spread to the front and one, at 170 degrees, to the back. Each drops to -2.3
        // at its tip.
        for (const float toe : {-65.f, -10.f, 45.f, 170.f})
            b.model.tube(leg.tip * yaw(toe), bark, {0, -1, 1}, {0, -5, 0.5f}, {0, -8, -2.3f}, 2.2f, 0.4f);
    }
}

// A face carved in a trunk; `place` looks out of the bark.
void knotFace(const Biped& b, const mat4& place, const Material& light, const Material& bark) {
    for (const float side : kSides)
        eye(b.model, place * at(side * 3.6f, 0.7f, 2) * yaw(side * 22), side, {light, 1.05f, 24, bark}, b.motion);
    // Only the lower lip moves: gape is 1.4 at rest and 3.2 when shout is 1, which takes the
    // lowest point from -2.8 to -4.6. The jagged upper edge stays where it is.
    const float gape = 1.4f + 1.8f * b.pose.shout;
    b.model.slab(place * at(0, 0.7f, -3.6f), kInk,
                 {{-4.6f, -1},
                  {-3, 1},
                  {-1.6f, -0.4f},
                  {0, 1.2f},
                  {1.6f, -0.4f},
                  {3, 1},
                  {4.6f, -1},
                  {3, -1 - gape},
                  {1, -gape},
                  {-0.6f, -1.4f - gape},
                  {-3, -gape}},
                 1.2f);
}

mat4 ent(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kBark = patterned(0x8a623c, patterns::streaks, 0.5f, rgb(0x543820));
    const Biped b(m, place, motion, Style::claw, {.scale = 1.6f, .leg = 0.85f, .arm = 1.5f});
    // The trunk replaces the usual torso, and the face is carved into it, so nothing below is
    // placed on b.head.
    m.strand(b.chest, kBark, {{{0, 0, -6}, 7.6f}, {{0, 0, 3}, 7}, {{0, 0, 13}, 7.4f}});
    boughs(b, kBark);
    claws(b, kBark, 7);
    const mat4 face = b.chest * at(0, -7.4f, 7.5f);
    knotFace(b, face, kVenom, kDarkWood);
    m.tube(face, kBark, {0, 0.5f, 0}, {0, -3, 0}, {0, -4.6f, -1.6f}, 1.4f, 0.6f);
    // Three tufts of moss for a beard. Only the tips sway, and the middle one hangs lowest: -17
    // against -14 at the sides.
    for (const float x : {-3.f, 0.f, 3.f})
        m.tube(face, hairOf(0x9cbc78), {x, 0.6f, -7.5f}, {x, -1.5f, -10},
               {x * 0.7f + motion.wave(), -1, -17 + std::abs(x)}, 1.9f, 0.3f);
    const mat4 crown = b.chest * at(0, 3, 19) * roll(3 * motion.wave());
    for (int k = 0; k < 22; ++k) {
        // Each spray turns 137.5 degrees on from the last and tips over by 20 * sqrt(k), a spiral
        // that covers the dome evenly without rows. The first stands at the top and the last, at
        // about 92 degrees, forms the lower edge.
        const mat4 spray =
            crown * sized(1.25f, 1, 0.8f) * yaw(137.5f * float(k)) * pitch(20 * std::sqrt(float(k))) * at(0, 0, 9);
        const Material leaves = patterned(k % 3 == 0   ? 0xf0a030
                                          : k % 3 == 1 ? 0xdc6428
                                                       : 0xc04424,
                                          patterns::mottled, 0.3f);
        m.lump(spray, leaves, {5, 5, 4.2f}, 0.24f, k);
        m.blade(spray * pitch(50) * at(0, 0, 3), leaves, {{0, 0}, {1.8f, 2.4f}, {0, 5.4f}, {-1.8f, 2.4f}}, {0, 2.4f},
                0.5f);
    }
    // The frame returned is built from the carved face, not from the Biped's head, which is not
    // where this figure's face is.
    return face * at(0, 4, 3) * sized(1.05f);
}

mat4 oakBreaker(Model& m, const mat4& place, const Motion& motion) {
    constexpr Material kBark = patterned(0x6a5a54, patterns::streaks, 0.5f, rgb(0x3c3034)),
                       kHeartwood = matte(0xe0b878);
    const Biped b(m, place, motion, Style::smash,
                  {.scale = 1.85f, .girth = 1.45f, .limb = 1.35f, .leg = 0.8f, .arm = 1.3f, .hunch = 6});
    // u runs round the stump and v up it. The 7 ridges must be a whole number so that the bark
    // meets at u = 0 and 1. The foot is level at -10, since v = 0 cancels the height terms, and
    // the top breaks into jagged splinters.
    m.surface(b.chest, kBark, {28, 5}, [](float u, float v) {
        const float radius = 9.6f + 1.6f * v + 0.5f * std::sin(u * 7 * kTau);
        return vec3(radius * std::cos(u * kTau), radius * 0.88f * std::sin(u * kTau),
                    -10 + v * (24 + 6 * zigzag(u, 7) + 3 * std::sin(u * kTau)));
    });
    // The pale wood fills the open top of the bark at height 12, and the rings just below are laid
    // on it as growth rings.
    m.blob(b.chest * at(0, 0, 12), kHeartwood, {10.4f, 9.2f, 1}, 0.9f);
    m.blob(b.chest * at(0, 0, -9.5f), kBark, {9.4f, 8.2f, 2});
    for (const float radius : {3.f, 6.f})
        m.torus(b.chest * at(0, 0, 12.7f), kWood, radius, 0.4f);
    m.lathe(b.chest * sized(1, 0.9f, 1), kIron, {{10.4f, -7.5f}, {10.8f, -7}, {11, -4}, {10.4f, -3.6f}});
    // Ten spikes at 36 degrees go once round. They share the iron band's y scale of 0.9, so their
    // roots at 10.6 stay inside the band all the way.
    for (int k = 0; k < 10; ++k)
        m.rod(b.chest * sized(1, 0.9f, 1) * yaw(36.f * float(k)), kSteel, {10.6f, 0, -5.5f}, {13, 0, -5.5f}, 1, 0.1f);
    boughs(b, kBark);
    pauldrons(b, kIron, kRust, 5.6f, 4);
    for (const Limb& arm : b.arms)
        m.lump(arm.tip, kBark, vec3(4.4f), 0.18f);
    const mat4 face = b.chest * at(0, -10, 5.5f) * sized(1.15f);
    knotFace(b, face, kFire, kInk);
    m.rod(b.mainHand(), kWood, {0, 0, -4}, {0, 0, 16}, 1.6f, 1.6f);
    // pitch(90) lays the maul's long axis across the haft. Its centre at 17 and radius of 4.6
    // swallow the haft's end at 16 and reach 21.6, just within the swoosh of 22.
    const mat4 maul = b.mainHand() * at(0, 0, 17) * yaw(-28) * pitch(90);
    m.lathe(maul, kWood, {{4.6f, -7}, {4.6f, 7}});
    // Both ends get the same treatment: a pale disc on the face at 7 and an iron ring further in
    // at 5.
    for (const float end : kSides) {
        m.blob(maul * at(0, 0, end * 7), kHeartwood, {4.5f, 4.5f, 0.5f});
        m.torus(maul * at(0, 0, end * 5), kIron, 4.6f, 0.8f);
    }
    swoosh(b, 22);
    return face * at(0, 5, 1) * sized(0.95f);
}

} // namespace

// Both are entered with Disguise::stump, the optional third field of a Role.
std::vector<Role> trees() {
    return {{"ent", ent, Disguise::stump}, {"dubolom", oakBreaker, Disguise::stump}};
}

} // namespace bake::figures
