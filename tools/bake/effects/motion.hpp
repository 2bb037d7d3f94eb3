#pragma once

#include "core/maths.hpp"

#include <vector>

// Timing and paths. A time runs from 0 to 1 over whatever it belongs to.
namespace bake::effects {

// A circle on the ground is seen as an ellipse this flat.
constexpr float kForeshortening = 0.5f;

// The time within one stretch of an effect: 0 before it, 1 after it.
float during(float time, float from, float to);
float easeOut(float time);
// From nothing to 1 at `crest`, and back to nothing.
float swell(float time, float crest = 0.3f);
// Opaque until `from`, then fading to nothing.
float fadeOut(float time, float from = 0.6f);

// Directions are in turns, clockwise from the right: a quarter is towards the viewer.
vec2 toward(float turns);
vec2 onGround(float turns, float radius, float height = 0);

// One of a swarm of sparks, drops or stones.
struct Mote {
    float age;   // its own time
    float turns; // a direction; the swarm's are spread all round
    float reach; // about 1, for how far it goes
    float size;  // about 1
};

// The motes that are alive at a time. Their births are spread over the first `stagger` of it.
std::vector<Mote> swarm(int count, float time, float stagger = 0);
// Motes that are born again as they die, for effects that loop.
std::vector<Mote> endlessSwarm(int count, float time);

// Where a mote is that was thrown up from the spot and falls back to the ground.
vec2 thrown(const Mote& mote, float distance, float height);

} // namespace bake::effects
