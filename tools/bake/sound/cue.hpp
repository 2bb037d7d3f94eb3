#pragma once

#include "sound/room.hpp"

#include <functional>
#include <string>

namespace bake::sound {

// How loud a cue is at its loudest, in decibels. The more often one is heard, the softer it is.
constexpr double kConstant = -21, kFrequent = -19, kOccasional = -16.5, kMomentous = -14;

// A sound that the game plays by name when something happens.
struct Cue {
    std::string name;
    double level;
    Room room;
    std::function<Signal()> make;
};

std::vector<Cue> interfaceCues();
std::vector<Cue> combatCues();
std::vector<Cue> deathCues();
std::vector<Cue> spellCues();

} // namespace bake::sound
