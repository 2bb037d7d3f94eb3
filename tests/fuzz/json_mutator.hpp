#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmarrow {

class Random;

// The document with a few of its values replaced, dropped or repeated; nothing when the text is not JSON.
// Changing bytes alone would seldom get past the parser, and each try costs a whole start of the game.
std::optional<std::string> mutateJson(std::string_view text, Random& random);

} // namespace dunmarrow
