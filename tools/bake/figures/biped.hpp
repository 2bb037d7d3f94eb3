#pragma once

#include "figures/pose.hpp"
#include "studio/model.hpp"

#include <array>

namespace bake::figures {

// The size on the field of a figure whose build has scale 1.
constexpr float kStature = 1.02f;

// Proportions, as multiples of a man's.
struct Build {
    float scale = 1, girth = 1, limb = 1, head = 1, leg = 1, arm = 1;
    float hunch = 0; // degrees
    float hover = 0; // units above the ground; such a figure does not step
};

struct Limb {
    vec3 root, joint, end;
    mat4 tip; // the hand or the foot
};

// The joints of a two-legged figure at one moment, and the model that is being dressed on them. A head is a ball
// of radius 10 in its own space, and a tool runs along a hand's z with its edge to -y. The main hand is on the
// +x side of `root`, which is mirrored where needed to put the weapon on the side that leads in the sheets.
struct Biped {
    Biped(Model& model, const mat4& place, const Motion& motion, Style style, const Build& build = {});

    const mat4& offHand() const { return arms[0].tip; }
    const mat4& mainHand() const { return arms[1].tip; }

    Model& model;
    mat4 place;
    Motion motion;
    Style style;
    Build build;
    Pose pose;
    mat4 root, hips, chest, head;
    std::array<Limb, 2> arms, legs; // joints in the space of `root`
};

// Where the knee or elbow between two ends lies, bent towards `pole`.
vec3 jointBetween(vec3 root, vec3 end, float length, vec3 pole);

} // namespace bake::figures
