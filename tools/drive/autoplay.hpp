#pragma once

#include "engine/basics.hpp"
#include "rules/battle_records.hpp"

namespace dunmarrow {

class Driver;

inline constexpr Millis kLongestAutoplay = 30 * 60'000;

// Plays the running battle until the results open or the time is up, and gives the battle's record. It reads the
// field to decide, but acts only by touches, and no faster than a person could. Throws when no battle is running.
LevelObj autoplay(Driver& driver, Millis limit = kLongestAutoplay);

} // namespace dunmarrow
