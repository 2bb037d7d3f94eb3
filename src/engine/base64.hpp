#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmarrow {

std::string encodeBase64(std::string_view bytes);

// Skips white space; gives nothing for any other character outside the standard alphabet.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace dunmarrow
