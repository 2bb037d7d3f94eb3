/*
 * Works out a four-legged figure's joints for one moment of its motion, and later skins the legs.
 * The constructor fixes the root frame first, since trunk, hips and feet are all reckoned inside
 * it. dressLegs then draws from the stored limbs into the model, which is held by reference and so
 * must outlive the figure.
 */
#include "figures/quadruped.hpp"

namespace bake::figures {

Quadruped::Quadruped(Model& model, const mat4& place, const Motion& motion, const Stance& stance) : model(model) {
    const float fall = motion.fall(), height = stance.height;
    // It dies with its feet in the air.
    const float spine = mix(height, 1.9f * stance.halfWidth, fall) + 5 * motion.flinch();
    // The roll turns about a point `height` above the feet and cancels out while fall is 0. At
    // fall 1 the default Stance brings the spine down to 1.9 * 4 = 7.6.
    root = place * sized(stance.scale) * at(0, 0, spine) * roll(-172 * fall) * at(0, 0, -height);

    const float bob = height * (motion.walks() ? 0.05f * motion.wave(2) : 0.025f * motion.wave());
    const float rear = 17 * motion.windup() + 14 * motion.flinch() - 7 * motion.blow();
    const float lunge = stance.lunge * (motion.blow() - 0.35f * motion.windup());
    // The pitch turns about y = halfLength, the hind end, so rearing lifts the front. A lunge
    // moves towards -y, which is forward.
    const mat4 trunk = at(0, stance.halfLength - lunge, height + bob) * pitch(-rear) * at(0, -stance.halfLength, 0);
    body = root * trunk;

    for (std::size_t k = 0; k < legs.size(); ++k) {
        const float side = kSides[k % 2], end = kSides[k / 2];
        const vec3 hip = pointOf(trunk, {side * stance.halfWidth, end * stance.halfLength, -0.15f * height});
        const vec3 pounce =
            end < 0 ? vec3(0, -1.2f * lunge, 0.035f * height * std::max(rear, 0.f)) : vec3(0, -0.3f * lunge, 0);
        const vec3 tuck = motion.act == Act::fly ? height * vec3(0, 0.5f + 0.2f * end, 0.2f) : vec3(0);
        // side * end is the same for diagonal legs, so those two step together and the other pair
        // follows half a cycle later.
        const vec3 foot = tuck + vec3(side * stance.halfWidth * 1.15f, end * stance.halfLength, 0.12f * height) +
                          pounce + motion.footstep(side * end > 0 ? 0 : 0.5f, 0.3f * height, stance.scale);
        legs[k] = {hip, jointBetween(hip, foot, 0.84f * height, {0, -end, 0}), foot, root * at(foot)};
    }
}

void Quadruped::dressLegs(const Material& upper, const Material& foot, float thigh, float ankle) const {
    for (const Limb& leg : legs) {
        // The joints are in the space of `root`, so the strand needs it passed in, while leg.tip
        // already contains it.
        model.strand(root, upper, {{leg.root, thigh}, {leg.joint, mix(thigh, ankle, 0.7f)}, {leg.end, ankle}});
        model.blob(leg.tip * at(0, -0.5f * ankle, 0), foot, {1.25f * ankle, 1.7f * ankle, 0.9f * ankle});
    }
}

} // namespace bake::figures
