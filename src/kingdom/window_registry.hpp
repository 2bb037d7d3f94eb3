#pragma once

#include <memory>
#include <string_view>

namespace dunmarrow {

class CityWindow;
class screenCity;

// The names by which the city's windows are opened, which are also the keys of their hints. A building's window
// goes by the building's type.
inline constexpr char kOverview[] = "grid";
inline constexpr char kBestiary[] = "book";
inline constexpr char kAchievements[] = "achievments";
inline constexpr char kHeroesGuild[] = "heroes_guild";
inline constexpr char kHeroSelect[] = "hero_select";
inline constexpr char kGoldShop[] = "donat";
inline constexpr char kBattle[] = "battle"; // no window: it leads to the campaign map

// Null for a name that no window has.
std::unique_ptr<CityWindow> makeCityWindow(screenCity& city, std::string_view name);

} // namespace dunmarrow
