/*
 * Turns a time into places and sizes for the drawings. Nothing is remembered between calls: a
 * swarm is worked out anew for each frame, and its motes keep their direction, reach and size
 * because these come from index and count, never from the time.
 */
#include "effects/motion.hpp"

#include "core/noise.hpp"

#include <cmath>

namespace bake::effects {
namespace {

// Neighbours in the index stand a golden turn apart, which spreads any number of motes evenly.
Mote nthMote(int index, int count, float age) {
    constexpr float kGoldenTurn = 0.381966f;
    return {age, fract(float(index) * kGoldenTurn + hashed(count)), mix(0.45f, 1.f, hashed(index, count, 1)),
            mix(0.65f, 1.2f, hashed(index, count, 2))};
}

} // namespace

// `from` and `to` must differ.
float during(float time, float from, float to) {
    return clamp((time - from) / (to - from), 0.f, 1.f);
}

// Fast at first, then slowing: 0.5 gives 0.82. The time must not exceed 1, as a negative base has
// no such power.
float easeOut(float time) {
    return 1 - std::pow(1 - time, 2.5f);
}

float swell(float time, float crest) {
    return easeOut(during(time, 0, crest)) * fadeOut(time, crest);
}

float fadeOut(float time, float from) {
    return 1 - smoothstep(from, 1.f, time);
}

vec2 toward(float turns) {
    return {std::cos(kTau * turns), std::sin(kTau * turns)};
}

vec2 onGround(float turns, float radius, float height) {
    return toward(turns) * vec2(radius, radius * kForeshortening) - vec2(0, height);
}

std::vector<Mote> swarm(int count, float time, float stagger) {
    std::vector<Mote> motes;
    for (int k = 0; k < count; ++k) {
        // Every mote lives for 1 - stagger. With a stagger of 0.08, mote 5 of 10 lives from 0.04
        // to 0.96.
        const float age = (time - stagger * float(k) / float(count)) / (1 - stagger);
        if (age > 0 && age < 1) motes.push_back(nthMote(k, count, age));
    }
    return motes;
}

std::vector<Mote> endlessSwarm(int count, float time) {
    std::vector<Mote> motes;
    for (int k = 0; k < count; ++k)
        motes.push_back(nthMote(k, count, fract(time + float(k) / float(count))));
    return motes;
}

vec2 thrown(const Mote& mote, float distance, float height) {
    return onGround(mote.turns, distance * mote.reach * mix(mote.age, easeOut(mote.age), 0.6f),
                    4 * height * mote.size * mote.age * (1 - mote.age));
}

} // namespace bake::effects
