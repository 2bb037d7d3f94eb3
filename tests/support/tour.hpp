#pragma once

#include "kingdom/window_registry.hpp"
#include "support/player.hpp"

// Short cuts to every corner of the game, for the tests that go looking for trouble there.
namespace dunmarrow {

class Field;

inline constexpr auto kCityWindows = std::to_array<std::string_view>(
    {"castle", "market", "blacksmith", "wizard_guild", "warrior_guild", "ranger_guild", "library", kBestiary, kOverview,
     kGoldShop, kAchievements, kHeroesGuild, kHeroSelect});

// A profile that the game has saved: "new", "middle" (of the campaign) or "finished".
std::string sampleProfile(std::string_view name);

void openCityWindow(Player& player, std::string_view name);

// Null unless a battle is on the screen, loaded and not yet decided.
Field* runningField(Player& player);
void resumeBattle(Player& player);
// Decides the running battle, when there is one, and waits for its results.
void endBattle(Player& player, bool win);

// Throws unless the profile would be read back from its file, and the battle save, if any, could be resumed.
void checkNothingIsLost(Player& player);

} // namespace dunmarrow
