#pragma once

#include "rules/constants.hpp"
#include "rules/unit_type.hpp"

#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

class Game;

// What one building of the city trains and sells.
struct BuildingSetup {
    std::string type;
    std::vector<UnitType> units{};
    std::vector<std::string> items{};
    std::optional<Quest> onBuyItem{}; // the daily quest that each purchase of an item counts for
};

// Each is called as the building's window opens.
BuildingSetup buildingCastle(Game& game);
BuildingSetup buildingBlacksmith(Game& game);
BuildingSetup buildingLibrary(Game& game);
BuildingSetup buildingMarket(Game& game);
BuildingSetup buildingRangerGuild(Game& game);
BuildingSetup buildingWarriorGuild(Game& game);
BuildingSetup buildingWizardGuild(Game& game);

} // namespace dunmarrow
