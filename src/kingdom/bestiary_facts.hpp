#pragma once

#include <string>
#include <vector>

namespace dunmarrow {

class Shell;
struct UnitData;

// One statistic or ability on a unit type's page of the bestiary.
struct BestiaryFact {
    std::string picture;
    std::string value; // may be empty
    std::string hint;
};

// The level that the bestiary shows: the player's own, or an enemy's tier.
int bestiaryLevel(const Shell& shell, const UnitData& unit);

std::vector<BestiaryFact> bestiaryFacts(const Shell& shell, const UnitData& unit);

} // namespace dunmarrow
