#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmarrow {

// Checks on addresses that come from outside the game.

// The name under which a downloaded image is kept: the address's last part, when that is a plain file name
// with an image ending. No such name is one of the game's own files.
std::optional<std::string> imageFileName(std::string_view address);

// True for an http, https or app store link without blanks or control characters.
bool isWebOrStoreLink(std::string_view link);

} // namespace dunmarrow
