/*
 * Compiles the contents of game_data.inc into the program as a literal.
 */
#include "app/embedded_data.hpp"

namespace dunmarrow {

std::string_view embeddedGameData() {
    return
#include "game_data.inc"
        ;
}

} // namespace dunmarrow
