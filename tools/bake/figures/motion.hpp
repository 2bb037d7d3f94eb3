#pragma once

#include "core/maths.hpp"

#include <cmath>

namespace bake::figures {

// The names are those of the sheets' animations. `cheer` is for posters only.
enum class Act { go, idle, attack, super_attack, repairs, fly, death, mutationout, cheer };

// Every attack lands at this point of its time, whichever frame that falls on.
constexpr float kBlow = 0.7f;

// One moment of an act, and the curves that the rigs draw from it. Each curve is 0 outside its own acts.
struct Motion {
    Act act = Act::idle;
    float t = 0;       // from 0 to 1 through the act
    float stride = 28; // the ground covered by one cycle of `go`

    bool walks() const { return act == Act::go; }
    bool strikes() const { return act == Act::attack || act == Act::super_attack || act == Act::repairs; }
    bool dies() const { return act == Act::death; }

    // A sine of `cycles` over the act, late by `lag` turns. It comes to rest in death.
    float wave(float cycles = 1, float lag = 0) const { return std::sin((t * cycles - lag) * kTau) * (1 - fall()); }
    // Rises slowly before the blow, and is gone when it lands.
    float windup() const { return strikes() ? smoothstep(0.f, 0.46f, t) * (1 - smoothstep(0.5f, kBlow, t)) : 0; }
    // Snaps to 1 as the blow lands, and eases away.
    float blow() const { return strikes() ? smoothstep(0.5f, kBlow, t) * (1 - smoothstep(0.74f, 1.05f, t)) : 0; }
    // The jolt of the killing hit.
    float flinch() const { return dies() ? smoothstep(-0.1f, 0.15f, t) * (1 - smoothstep(0.3f, 0.7f, t)) : 0; }
    // From standing to lying, with one bounce.
    float fall() const {
        if (!dies()) return 0;
        const float drop = clamp((t - 0.1f) / 0.55f, 0.f, 1.f), bounce = clamp((t - 0.65f) / 0.27f, 0.f, 1.f);
        return drop * drop - 0.09f * std::sin(bounce * kPi);
    }

    // A foot's offset from its resting place, `lag` turns into the cycle. While it is down it moves back exactly
    // as fast as the ground does. `scale` is the model's.
    vec3 footstep(float lag, float lift, float scale) const {
        if (!walks()) return vec3(0);
        const float phase = fract(t + lag), reach = stride / scale / 4;
        if (phase < 0.5f) return {0, reach * (4 * phase - 1), 0};
        const float swing = 2 * phase - 1;
        return {0, reach * std::cos(swing * kPi), lift * std::sin(swing * kPi)};
    }
};

} // namespace bake::figures
