#pragma once

#include <string_view>

namespace dunmarrow {

// The text of the game-data file as it was when the program was built.
std::string_view embeddedGameData();

} // namespace dunmarrow
