#pragma once

#include "rules/progression.hpp"

namespace dunmarrow {

// How far the player has come towards an achievement, in percent up to 100. Nothing for one that counts nothing.
std::optional<int> achievementPercent(Achievement achievement, const Progression& progression, const Levels& maps);

} // namespace dunmarrow
