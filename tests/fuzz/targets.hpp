#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dunmarrow {

// One kind of file from outside. `play` starts the real game on such a file, and goes on to every screen that shows
// or uses what is in it; it throws when the game has lost something. The seeds are in seeds/NAME.
struct FuzzTarget {
    std::string_view name;
    void (*play)(const std::string& file);
};

std::span<const FuzzTarget> fuzzTargets();

} // namespace dunmarrow
