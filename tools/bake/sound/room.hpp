#pragma once

#include "sound/signal.hpp"

namespace bake::sound {

// The space that a sound is heard in.
struct Room {
    double seconds; // until its echoes have died away
    double level;   // of the echoes against the sound itself, in decibels
};

constexpr Room kClose{0.25, -22}, kField{0.6, -16}, kHall{1.5, -9}, kConcertHall{2.2, -7};

// The sound together with its echoes, longer by the room's time.
Stereo heardIn(const Room& room, const Stereo& dry);

} // namespace bake::sound
