#pragma once

#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {

inline Scenario buildFor(Build build, Publisher publisher = Publisher::morrow) {
    Scenario scenario;
    scenario.setup.target = {.build = build, .publisher = publisher};
    return scenario;
}

// Reaches the title menu and leaves time for the sign-in.
inline void settle(Player& player) {
    player.waitFor("screenMenu");
    player.wait(1000);
}

} // namespace dunmarrow
