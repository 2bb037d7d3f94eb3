#pragma once

#include "figures/biped.hpp"

namespace bake::figures {

// A beast's frame, in its own units: where its legs join its body.
struct Stance {
    float scale = 1;
    float halfLength = 8, halfWidth = 4, height = 10;
    float lunge = 9; // how far an attack carries it
};

// The joints of a four-legged figure at one moment. It trots, rears to attack, and dies on its side.
struct Quadruped {
    Quadruped(Model& model, const mat4& place, const Motion& motion, const Stance& stance);

    void dressLegs(const Material& upper, const Material& foot, float thigh, float ankle) const;

    Model& model;
    mat4 root, body;
    std::array<Limb, 4> legs; // joints in the space of `root`
};

} // namespace bake::figures
