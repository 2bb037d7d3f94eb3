/*
 * Supplies what each city building trains and sells. Most setups are fixed lists; the market takes
 * its stock from the city data, and the blacksmith also looks at the player's item levels and may
 * grant an achievement.
 */
#include "kingdom/buildings.hpp"

#include "services/game.hpp"

namespace dunmarrow {

namespace {
constexpr int kMasterworkLevel = 4;
}

using enum UnitType;

BuildingSetup buildingCastle(Game&) {
    return {"castle", {tax_collector, warrior, knightarcher}};
}

BuildingSetup buildingBlacksmith(Game& game) {
    BuildingSetup setup{
        "blacksmith", {gnom}, {"weapon_meele", "armor_meele", "weapon_bow", "armor_ranger"}, Quest::city_builder};
    // Checked at each opening, for each item by itself: two items at level 4 make two calls to
    // createAchievement in one visit.
    for (const std::string& item : setup.items)
        if (game.progress.login_obj_get_item_lvl(item) >= kMasterworkLevel)
            game.createAchievement(Achievement::Blacksmith);
    return setup;
}

BuildingSetup buildingLibrary(Game&) {
    return {"library", {}, {"heal", "revive", "curse", "bless", "lightning", "storm"}};
}

BuildingSetup buildingMarket(Game& game) {
    BuildingSetup setup{.type = "market", .onBuyItem = Quest::market_used};
    // With no city entry of this type the item list stays empty.
    if (const CityEntry* entry = game.content.data_xml.findCityBuilding(setup.type)) setup.items = entry->items;
    return setup;
}

BuildingSetup buildingRangerGuild(Game&) {
    return {"ranger_guild", {ranger, highelf, elf}};
}

BuildingSetup buildingWarriorGuild(Game&) {
    return {"warrior_guild", {paladin, dwarrior, barbarian}};
}

BuildingSetup buildingWizardGuild(Game&) {
    return {"wizard_guild", {mag_blue, mag_red, mag_black}};
}

} // namespace dunmarrow
