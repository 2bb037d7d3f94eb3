#pragma once

#include "support/player.hpp"

namespace dunmarrow {

// A campaign of twelve small, playable levels tagged "1" to "12", and a new profile that has won the first `wins`
// of them. `changes` is JSON that is merged into the profile.
Scenario veteran(int wins, std::string_view changes = "{}", BuildTarget target = {});

} // namespace dunmarrow
