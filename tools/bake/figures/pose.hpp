#pragma once

#include "figures/motion.hpp"

namespace bake::figures {

// Where a hand is and how it holds its tool. The off hand's values are mirrored, so x is always outwards.
struct Grip {
    vec3 reach{0.3f, -0.2f, -0.85f}; // from the shoulder, in arm lengths
    float pitch = 0;                 // 0 holds the tool upright, 90 points it ahead
    float yaw = 0, roll = 0;
    float bank = 0; // turns the tool about its own length, to keep the flat of a blade in view
};

// The attitude of a two-legged figure. It holds only floats, so that any two can be blended.
struct Pose {
    Grip main, off;
    float lean = 0, twist = 0, nod = 0;
    float lunge = 0, crouch = 0, leap = 0, spin = 0;
    float joined = 0;  // 1 puts the off hand on the main hand's tool...
    float handle = -5; // ...this far along it
    float draw = 0;    // 1 has the main hand pull a bowstring right back
    float power = 0;   // how brightly magic burns
    float shout = 0;   // how wide the mouth is
};

// A way to stand and to fight.
enum class Style {
    slash,
    smash,
    chop,
    reap,
    sweep,
    greatsword,
    thrust,
    twin,
    whirl,
    bow,
    crossbow,
    staff,
    conjure,
    claw,
    shamble,
    carry
};

Pose poseFor(Style style, const Motion& motion);

} // namespace bake::figures
