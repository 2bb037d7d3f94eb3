/*
 * Turns a window's name into a newly built window, through a constant table of names and factory
 * functions. The two templates give the entries one signature: the first constructs a window class
 * from the city alone, the second runs a building's setup function and passes its result to the
 * window class that the buildings share. The caller owns what it gets.
 */
#include "kingdom/window_registry.hpp"

#include "kingdom/achievements_window.hpp"
#include "kingdom/bestiary.hpp"
#include "kingdom/building_window.hpp"
#include "kingdom/buildings.hpp"
#include "kingdom/gold_shop.hpp"
#include "kingdom/hero_select.hpp"
#include "kingdom/heroes_guild.hpp"
#include "kingdom/overview.hpp"
#include "kingdom/screen_city.hpp"

namespace dunmarrow {

namespace {

template <class Window>
std::unique_ptr<CityWindow> make(screenCity& city) {
    return std::make_unique<Window>(city);
}

// With the setup as a template argument, each building gets a plain function, whose address can
// stand in the constexpr table.
template <BuildingSetup (*setup)(Game&)>
std::unique_ptr<CityWindow> makeBuilding(screenCity& city) {
    return std::make_unique<windowCityBuilding>(city, setup(city.game()));
}

struct Registered {
    std::string_view name;
    std::unique_ptr<CityWindow> (*make)(screenCity&);
};

constexpr Registered kRegistry[] = {
    {"castle", makeBuilding<buildingCastle>},
    {"market", makeBuilding<buildingMarket>},
    {"blacksmith", makeBuilding<buildingBlacksmith>},
    {"wizard_guild", makeBuilding<buildingWizardGuild>},
    {"warrior_guild", makeBuilding<buildingWarriorGuild>},
    {"ranger_guild", makeBuilding<buildingRangerGuild>},
    {"library", makeBuilding<buildingLibrary>},
    {kBestiary, make<buildingBook>},
    {kOverview, make<buildingGrid>},
    {kGoldShop, make<screenDonat>},
    {kAchievements, make<buildingAchievments>},
    {kHeroesGuild, make<buildingHero>},
    {kHeroSelect, make<windowHeroSelect>},
};

} // namespace

std::unique_ptr<CityWindow> makeCityWindow(screenCity& city, std::string_view name) {
    for (const Registered& window : kRegistry)
        if (window.name == name) return window.make(city);
    return nullptr;
}

} // namespace dunmarrow
