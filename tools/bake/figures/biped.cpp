/*
 * Turns a pose into the joints and frames that a two-legged figure is dressed on. The constructor
 * takes the pose first, then builds the root, the pelvis, the ribs and the neck from it, and last
 * solves the arms from the ribs and the legs from the pelvis. Joints stay in the space of `root`,
 * while the frames for hips, chest, head, hands and feet already include it. Elbows and knees both
 * come from jointBetween, after the hands and ankles are settled.
 */
#include "figures/biped.hpp"

#include <algorithm>

namespace bake::figures {
namespace {

// For a build of 1. The skirt in body.cpp repeats the 14.5 to find the ground, so change both
// together.
constexpr float kLegLength = 14.5f, kArmLength = 13, kAnkleHeight = 2.8f;
constexpr float kChinUp = 13; // degrees, so that the high camera sees the face

constexpr float kGlance = 11; // degrees to the viewer's side, so that a profile shows some of the face

float handedness(Style style) {
    return style == Style::bow ? 1 : -1;
}

// The whole figure's leap, spin, hover and fall.
mat4 carriage(const Pose& pose, const Motion& motion, const Build& build) {
    const float fall = motion.fall();
    // Hovering fades with the fall, so that a floating figure comes down to the ground.
    const float hover = build.hover * (1 + 0.22f * motion.wave()) * (1 - fall);
    return sized(build.scale * kStature) * at(0, -20 * fall, pose.leap + hover + 6.5f * build.girth * fall) *
           yaw(pose.spin) * pitch(-86 * fall);
}

mat4 held(vec3 hand, const Grip& grip, float side) {
    // `side` mirrors the yaw and the roll for the other hand. The bank comes last and so turns the
    // tool about its own length without moving it.
    return at(hand) * yaw(side * grip.yaw) * pitch(grip.pitch) * roll(side * grip.roll) * yaw(grip.bank);
}

std::array<Limb, 2> reachArms(const mat4& root, const mat4& chest, const Pose& pose, Style style, const Build& build) {
    const float length = kArmLength * build.arm;
    std::array<Limb, 2> arms;
    const std::array grips{pose.off, pose.main};
    for (const int k : {0, 1}) {
        arms[k].root = pointOf(chest, {kSides[k] * (7.6f * build.girth + build.limb), 0, 5});
        arms[k].end = arms[k].root + grips[k].reach * vec3(kSides[k], 1, 1) * length;
    }
    auto& [off, main] = arms;
    // At `joined` = 1 the off hand holds the main tool at `handle` along its length. This needs
    // the main hand in its final place.
    off.end = mix(off.end, pointOf(held(main.end, pose.main, 1), {0, 0, pose.handle}), pose.joined);
    // With a bow the dependence is reversed and the main hand follows the string. It is fully on
    // it from a draw of 1/3, and the string then goes from about 9 to 18 behind the bow hand.
    if (style == Style::bow)
        main.end = mix(main.end, pointOf(held(off.end, pose.off, -1), {2, 5 + 13 * pose.draw, 0}),
                       std::min(3 * pose.draw, 1.f));
    for (const int k : {0, 1}) {
        arms[k].joint = jointBetween(arms[k].root, arms[k].end, length, {kSides[k] * 0.7f, 0.6f, -0.5f});
        arms[k].tip = root * held(arms[k].end, grips[k], kSides[k]);
    }
    return arms;
}

Limb plantLeg(const mat4& root, const mat4& hips, float side, const Pose& pose, const Motion& motion,
              const Build& build) {
    // The extra 1 is slack that keeps the knee bent. With a leg of 1 the length is 12.7, and an
    // ankle 11.7 straight below the hip leaves a bend of about 2.5.
    const float length = kLegLength * build.leg - kAnkleHeight + 1;
    const bool dangles = build.hover > 0 || motion.act == Act::fly;
    const vec3 step = dangles ? vec3(0, 3 + side * (1 + motion.wave()), 1.5f + side)
                              : motion.footstep(side > 0 ? 0 : 0.5f, 4.5f, build.scale * kStature);
    const float stance =
        motion.walks() || dangles ? 0 : -side * 1.2f - (side > 0 ? 1.5f * std::max(pose.lunge, 0.f) : 0);
    const vec3 hip = pointOf(hips, {side * 3.9f * build.girth, 0, 0});
    // The ankle does not depend on the pelvis, so a crouch or a twist bends the legs and the feet
    // do not slide.
    const vec3 ankle =
        vec3(side * (4.2f * build.girth + 0.5f + 2 * motion.fall()), stance, kAnkleHeight + 0.25f * pose.leap) + step;
    return {hip, jointBetween(hip, ankle, length, {side * 0.2f, -1, 0}), ankle,
            root * at(ankle) * yaw(side * 12) * pitch(dangles ? 40 : step.z * step.y * 1.3f)};
}

} // namespace

// `length` is that of both halves together, which are equal. `root` and `end` must differ, and
// `pole` must not lie along the line between them, or there is no direction to normalize.
vec3 jointBetween(vec3 root, vec3 end, float length, vec3 pole) {
    const vec3 along = glm::normalize(end - root);
    const float distance = glm::distance(root, end);
    // Half the height of the triangle: length 13 over a distance of 12 gives 2.5. Out of reach,
    // the floor of 1 leaves a bend of 0.5 and the limb stretches instead of failing.
    const float bend = std::sqrt(std::max(length * length - distance * distance, 1.f)) / 2;
    return (root + end) / 2.f + bend * glm::normalize(pole - along * glm::dot(pole, along));
}

Biped::Biped(Model& model, const mat4& place, const Motion& motion, Style style, const Build& build)
    : model(model), place(place), motion(motion), style(style), build(build), pose(poseFor(style, motion)),
      root(place * sized(handedness(style), 1, 1) * carriage(pose, motion, build)) {
    const float hunch = build.hunch * (1 - motion.fall());
    const float lean = pose.lean + hunch + (build.hover > 0 && motion.walks() ? 9.f : 0.f);
    const mat4 pelvis = at(0, -pose.lunge, kLegLength * build.leg - pose.crouch) * yaw(pose.twist * 0.35f);
    const mat4 ribs = pelvis * pitch(lean) * yaw(pose.twist * 0.65f) * at(0, 0, 8.5f);
    const vec3 neck = pointOf(ribs, {0, -0.16f * hunch, 8.5f - 0.08f * hunch});

    hips = root * pelvis;
    chest = root * ribs;
    // Only the neck's position comes from the ribs. The head has its own turn and takes just 0.4
    // of the lean, so it keeps looking ahead. Multiplying the glance by the handedness cancels the
    // mirrored root, so it goes to the same side for each style.
    head = root * at(neck) * yaw(pose.twist * 0.2f + handedness(style) * kGlance) *
           pitch(0.4f * pose.lean + pose.nod - kChinUp) * sized(1.05f * build.head) * at(0, -0.5f, 8.2f);
    arms = reachArms(root, ribs, pose, style, build);
    for (const int k : {0, 1})
        legs[k] = plantLeg(root, pelvis, kSides[k], pose, motion, build);
}

} // namespace bake::figures
