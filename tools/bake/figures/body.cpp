/*
 * Adds the shapes of a body and its clothes to the model that a Biped refers to. Limbs are drawn
 * between joints in the space of `b.root`, while trunks and clothes hang on the chest and hip
 * frames, mostly widened by the girth. Cloth is a surface over a unit square, with u running
 * around the body and v from the fixed edge to the free one, so that whatever moves the cloth must
 * fade to nothing at v = 0. The functions leave the pose alone and do not depend on each other's
 * results. The wings take a plain frame and need no Biped.
 */
#include "figures/body.hpp"

#include "figures/palette.hpp"

namespace bake::figures {
namespace {

// The waist, halfway between the turn of the hips and the lean of the chest.
mat4 waist(const Biped& b) {
    return b.hips * pitch((b.pose.lean + b.build.hunch) * 0.5f) * at(0, 0, 2.6f);
}

// Girth acts across the body only, so a stout figure grows no taller.
mat4 widened(const Biped& b, const mat4& place) {
    return place * sized(b.build.girth, b.build.girth, 1);
}

void fists(const Biped& b, const Material& hand, float size) {
    for (const Limb& arm : b.arms)
        b.model.blob(arm.tip, hand, vec3(size), 0.8f);
}

void boneBetween(Model& m, const mat4& place, vec3 from, vec3 to) {
    m.strand(place, kBone, {{from, 2}, {mix(from, to, 0.5f), 1.2f}, {to, 2}});
}

} // namespace

void torso(const Biped& b, const Material& cloth) {
    b.model.blob(widened(b, b.chest), cloth, {8, 6.4f, 9.8f}, 0.75f);
}

void brawn(const Biped& b, const Material& skin, const Material& belly) {
    const mat4 chest = widened(b, b.chest);
    b.model.blob(chest * at(0, 0.3f, 3), skin, {8.8f, 6.6f, 7.4f}, 0.85f);
    b.model.blob(chest * at(0, 0, -3), skin, {7.4f, 6, 7}, 0.85f);
    b.model.blob(chest * at(0, -2.6f, -2.6f), belly, {5.4f, 4.2f, 5.4f});
    for (const float side : kSides)
        b.model.blob(chest * at(side * 3.5f, -4.4f, 3.6f), belly, {4, 2.8f, 3.3f}, 0.8f);
    // The shoulders hide the seam between chest and arms. They use `b.root` because the joints are
    // in its space, not in the chest's.
    for (const Limb& arm : b.arms)
        b.model.ball(b.root * at(arm.root), skin, 4 * b.build.limb);
}

void arms(const Biped& b, const Material& upper, const Material& lower, const Material& hand) {
    const float limb = b.build.limb;
    for (const Limb& arm : b.arms) {
        b.model.rod(b.root, upper, arm.root, arm.joint, 3.2f * limb, 2.6f * limb);
        // The forearm stops at 0.7 of the way, and the fist covers the rest.
        b.model.rod(b.root, lower, arm.joint, mix(arm.joint, arm.end, 0.7f), 2.5f * limb, 2.8f * limb);
    }
    // Hands shrink less than arms do: a limb of 1 gives 3, and 0.8 gives 2.62 instead of 2.4.
    fists(b, hand, 1.1f + 1.9f * limb);
}

void sleeves(const Biped& b, const Material& cloth, const Material& cuff, const Material& hand) {
    for (const Limb& arm : b.arms) {
        b.model.rod(b.root, cloth, arm.root, arm.joint, 3.1f, 2.9f);
        const mat4 forearm = b.root * aimed(arm.joint, arm.end);
        // Ends the sleeve 1.8 short of the hand so that the fist shows.
        const float length = glm::distance(arm.joint, arm.end) - 1.8f;
        // The profile widens to the cuff and then turns back inside to the axis, which closes the
        // sleeve and leaves a shallow hollow at its mouth.
        b.model.lathe(forearm, cloth, {{2.9f, 0}, {4.3f, length}, {0, length - 1}}, 12);
        b.model.torus(forearm * at(0, 0, length), cuff, 4, 0.9f);
    }
    fists(b, hand, 2.7f);
}

void legs(const Biped& b, const Material& hose, const Material& boot) {
    const float limb = b.build.limb, foot = 0.45f + 0.55f * limb;
    for (const Limb& leg : b.legs) {
        // This control point makes a quadratic curve pass through the knee: its middle is (root +
        // 2 * control + end) / 4, which comes to `joint`. With the joint itself as the control,
        // the curve would cut the corner.
        b.model.tube(b.root, hose, leg.root, 2.f * leg.joint - (leg.root + leg.end) / 2.f, leg.end, 3.7f * limb,
                     2.5f * limb);
        b.model.rod(b.root, boot, mix(leg.joint, leg.end, 0.55f), leg.end, 3.2f * limb, 2.8f * limb);
        b.model.blob(leg.tip * at(0, -1.9f * foot, -0.3f), boot, {3.3f * foot, 5.2f * foot, 2.5f}, 0.8f);
    }
}

void claws(const Biped& b, const Material& nail, float length) {
    // Each nail leaves the fist straight and then hooks towards -y by half its length, while the
    // three spread from 1.6 to 2.8 apart.
    for (const Limb& arm : b.arms)
        for (const float finger : {-1.f, 0.f, 1.f})
            b.model.tube(arm.tip * sized(b.build.limb), nail, {finger * 1.6f, 0, 2}, {finger * 2.6f, 0, 2 + length},
                         {finger * 2.8f, -length / 2, 2 + length}, 1.2f, 0.25f);
}

void bones(const Biped& b) {
    Model& m = b.model;
    // A dark core inside the cage, so that the gaps between the ribs look deep and do not show the
    // far side.
    m.blob(b.chest * at(0, 0, 2), kInk, {5.2f, 3.8f, 6.2f});
    m.rod(b.chest, kBone, {0, 1.5f, -9}, {0, 1.5f, 10}, 1.7f, 1.7f);
    // Each pair is the radius of a rib and its height on the chest.
    for (const vec2 rib : {vec2(6.2f, 6), vec2(6.4f, 2.4f), vec2(5.2f, -1.2f)})
        m.torus(b.chest * at(0, 0, rib.y) * pitch(10) * sized(1, 0.76f, 1), kBone, rib.x, 1.15f);
    m.rod(b.chest, kBone, {0, -5, 6}, {0, -5, -0.5f}, 1.2f, 0.9f);
    m.blob(b.hips * at(0, 0, 0.5f), kBone, {5.4f, 3.4f, 2.6f}, 0.8f);
    for (const auto& limbs : {b.arms, b.legs})
        for (const Limb& limb : limbs) {
            boneBetween(m, b.root, limb.root, limb.joint);
            boneBetween(m, b.root, limb.joint, limb.end);
        }
    for (const Limb& leg : b.legs)
        m.blob(leg.tip * at(0, -2, -1.1f), kBone, {2.6f, 4.6f, 1.7f}, 0.8f);
    fists(b, kBone, 2.5f);
}

void skirt(const Biped& b, const Skirt& cut) {
    const float sway = b.motion.walks() ? b.motion.wave(1, -0.25f) : 0.15f * b.motion.wave();
    // Keeps the hem off the ground. The hips are 14.5 * leg + hover - crouch high and the cloth
    // starts 2.6 above them, so at this limit it ends 1.1 above the ground. A robe of 17 on a leg
    // of 1 is cut to 16, and to 13 in a crouch of 3.
    const float length = std::min(cut.length, 14.5f * b.build.leg + 1.5f + b.build.hover - b.pose.crouch);
    // The folds and the teeth both come in sevens. The count must be whole, or the edges at u = 0
    // and u = 1 would not meet.
    const auto shape = [&](float u, float v) {
        const vec2 around{std::cos(u * kTau), std::sin(u * kTau)};
        const float radius =
            7.6f * b.build.girth + cut.flare * std::sqrt(v) + 0.05f * length * v * std::sin(u * 7 * kTau);
        // The square of v holds the waist still and moves the hem most. A lunge makes the cloth
        // trail, and the sway pushes the left and right sides in opposite directions.
        const float kick = v * v * (b.pose.lunge * 0.4f - 0.2f * length * sway * around.x);
        return vec3(radius * around.x, radius * around.y * 0.88f + kick,
                    2.6f - v * (length - cut.tatters * zigzag(u, 7)));
    };
    // The hem band takes the last 2 units, from v = 0.875 on a length of 16. Both surfaces use the
    // same shape and meet at this row, so they move as one cloth. The length must stay above 2.
    const float hemStart = 1 - 2 / length;
    b.model.surface(b.hips, cut.cloth, {28, 4}, [&](float u, float v) { return shape(u, v * hemStart); });
    b.model.surface(b.hips, cut.hem, {28, 1}, [&](float u, float v) { return shape(u, mix(hemStart, 1.f, v)); });
}

void belt(const Biped& b, const Material& strap, const Material& buckle) {
    const mat4 place = widened(b, waist(b)) * at(0, 0, 0.6f);
    b.model.blob(place, strap, {8.5f, 7.3f, 1.7f}, 0.65f);
    b.model.blob(place * at(0, -7.1f, 0), buckle, {2.2f, 0.9f, 2.1f}, 0.55f);
}

void baldric(const Biped& b, const Material& strap) {
    b.model.torus(widened(b, b.chest) * at(0, 0, 1.5f) * roll(42) * sized(1, 0.74f, 1.6f), strap, 9.3f, 0.9f);
}

void tabard(const Biped& b, const Material& cloth, const Material& badge) {
    const mat4 chest = widened(b, b.chest);
    b.model.blob(chest * at(0, 0, 0.5f), cloth, {5.2f, 7, 9}, 0.55f);
    b.model.blade(chest * at(0, -7, 2.2f), badge, {{0, -3.8f}, {2.8f, 0}, {0, 3.4f}, {-2.8f, 0}}, {0, 0}, 1.2f);
    // Here the sides are front and back: -1 is the panel at -y. The pitch changes sign with it, so
    // both panels slant away from the legs.
    for (const float side : kSides)
        b.model.slab(widened(b, waist(b)) * at(0, side * 7.2f, 0) * pitch(side * 20), cloth,
                     {{-4.2f, 0}, {-4.2f, -7.5f}, {0, -10}, {4.2f, -7.5f}, {4.2f, 0}}, 0.5f);
}

void pauldrons(const Biped& b, const Material& plate, const Material& rim, float size, float spike) {
    for (const float side : kSides) {
        // The girth moves the plates outwards but does not stretch them. They are drawn for a size
        // of 5, and rim and spike scale along.
        const mat4 place =
            b.chest * at(side * (7.8f * b.build.girth + 1.2f), 0, 5.6f) * roll(side * 32) * sized(size / 5);
        b.model.lathe(place, plate, {{5, -1}, {4.8f, 1}, {3.7f, 3}, {1.9f, 4.1f}, {0, 4.4f}});
        b.model.torus(place * at(0, 0, -1), rim, 4.9f, 0.8f);
        if (spike > 0) b.model.tube(place, rim, {0, 0, 3}, {side, 0, 3 + spike / 2}, {0, 0, 3 + spike}, 1.9f, 0.2f);
    }
}

void collar(const Biped& b, const Material& cloth, float thickness) {
    b.model.torus(widened(b, b.chest) * at(0, 0, 7.6f) * pitch(12), cloth, 5.8f, thickness);
}

void highCollar(const Biped& b, const Material& outside, const Material& lining, float height) {
    // Two shells, with the lining half a unit inside the cloth, give each face its own colour.
    for (const float inset : {0.f, 0.5f})
        b.model.surface(b.chest * at(0, 0, 7), inset > 0 ? lining : outside, {16, 4}, [&](float u, float v) {
            // Runs from one side round the back (+y) to the other and a little beyond, leaving the
            // front open. The upper edge varies between 0.78 and 1 of the height and is full at
            // both ends.
            const float angle = mix(-0.12f, kPi + 0.12f, u), radius = 7.5f + 8.5f * v - inset;
            return vec3(radius * std::cos(angle), radius * std::sin(angle) * 0.9f + 2 * v,
                        v * height * (0.78f + 0.22f * zigzag(u, 4)));
        });
}

void cape(const Biped& b, const Cape& cut) {
    // 2.5 when standing and 7 when walking, with up to 7 more for a blow and 7 for a cheer. It
    // drops to 0 with the fall, so the cape of a fallen figure lies still.
    const float billow =
        ((b.motion.walks() ? 7.f : 2.5f) + 7 * b.motion.blow() + (b.motion.act == Act::cheer ? 7.f : 0.f)) *
        (1 - b.motion.fall());
    for (const float inset : {0.f, 0.5f})
        b.model.surface(b.chest * at(0, 0, 8), inset > 0 ? cut.lining : cut.cloth, {20, 6}, [&](float u, float v) {
            const float angle = mix(0.12f, kPi - 0.12f, u);
            // The square root flares the cape quickly below the shoulders, while the folds grow
            // evenly towards the hem.
            const float radius =
                7.4f * b.build.girth + cut.spread * std::sqrt(v) + 1.1f * v * std::sin(u * 4.5f * kTau) - inset;
            const float ripple = 0.2f * billow * v * b.motion.wave(1, v * 0.7f + u * 0.5f);
            // Billowing also lifts the hem: a cape of 25 in a walk hangs 25 - 0.3 * 7 = 22.9 deep.
            // The rips are 0 at both side edges, where zigzag is 1, so those keep the full length.
            return vec3(radius * std::cos(angle),
                        radius * std::sin(angle) * (0.9f - 0.35f * b.motion.fall()) + billow * v * v + ripple,
                        -v * (cut.length - 0.3f * billow - cut.tatters * (1 - zigzag(u, 5))));
        });
}

void batWing(Model& m, const mat4& shoulder, const Material& skin, const Material& bone, float flap) {
    const mat4 place = shoulder * roll(-24 * flap);
    const vec3 wrist{11, 1, 13};
    // The finger tips lag behind the arm: a positive flap raises the wing, and the curl takes some
    // of that back at the tips.
    const float curl = 4 * flap;
    const std::array<vec3, 5> tips{
        {{32, 2, 15 - curl}, {30, 4, 1 - curl}, {21, 5, -7 - curl / 2}, {10, 4, -9}, {0, 0, -4}}};
    m.tube(place, bone, {0, 0, 0}, {7, 0, 4}, wrist, 1.7f, 1.2f);
    m.tube(place, kBone, wrist, wrist + vec3(0, 0, 3), wrist + vec3(-2, 0, 4.5f), 0.9f, 0.1f);
    m.triangle(place, skin, {0, 0, 0}, wrist, tips.back());
    // The fingers arch by up to 2.25 halfway, and by nothing at either end. The last one is only
    // the edge of the skin at the body and stays straight, so that it matches the side of the
    // triangle above.
    const auto finger = [&](std::size_t k, float along) {
        return mix(wrist, tips[k], along) + vec3(0.6f, 0, 1) * (k + 1 < tips.size() ? 9 * along * (1 - along) : 0);
    };
    for (std::size_t k = 0; k + 1 < tips.size(); ++k) {
        m.strand(place, bone, {{wrist, 1.1f}, {finger(k, 0.5f), 0.7f}, {tips[k], 0.3f}});
        m.surface(place, skin, {6, 4}, [&](float u, float v) {
            // Between two fingers the skin is cut back by up to a fifth, which scallops the wing's
            // edge. The sine is 0 on the fingers themselves, so neighbouring panels join without a
            // gap.
            const float belly = std::sin(u * kPi), along = v * (1 - 0.2f * belly);
            return mix(finger(k, along), finger(k + 1, along), u) + vec3(0, 1.2f * belly * v, 0);
        });
    }
}

void featheredWing(Model& m, const mat4& shoulder, const Material& coverts, const Material& quills, float flap) {
    constexpr int kFeathers = 7;
    const mat4 place = shoulder * roll(-34 * flap);
    const vec3 wrist{15, 0, 7};
    m.tube(place, coverts, {0, 0, 0}, {7, 0, 7}, wrist, 3, 2.2f);
    for (int k = 0; k < kFeathers; ++k) {
        // From the innermost feather at 0 to the outermost at 1. The length is half of what is
        // seen, because the blob is centred that far along: 14 units near the body and 22 at the
        // tip.
        const float out = float(k) / (kFeathers - 1), length = 7 + 4 * out;
        // Fans the feathers from nearly straight down, 178 degrees, to 66 at the tip. The flap
        // bends the outer ones back against the wing's own turn, and the yaw tilts each about its
        // length so that they overlap like slats.
        const mat4 quill =
            place * at(wrist * (0.15f + 0.85f * std::sqrt(out))) * roll(178 - 112 * out + 12 * flap * out) * yaw(14);
        m.blob(quill * at(0, 0, length), quills, {2.7f, 0.7f, length});
        m.blob(quill * at(0, 0, 4), coverts, {2.8f, 1.6f, 5.6f});
    }
}

} // namespace bake::figures
