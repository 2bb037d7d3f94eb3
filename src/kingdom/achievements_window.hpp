#pragma once

#include "kingdom/city_window.hpp"

namespace dunmarrow {

struct AchievementObj;

// A tile for each achievement, with the chosen one's description and progress. Where the game network is in use,
// two buttons open its own views. It changes nothing in the profile.
class buildingAchievments : public CityWindow {
public:
    explicit buildingAchievments(screenCity& city);

private:
    void touched(const TouchEvent& event) override;

    void addTiles();
    void addTile(const AchievementObj& achievement, Point at);
    void addNetworkButton(double side, std::string_view icon, std::string hintKey, std::function<void()> action);
    void show_info(int number);

    Ref<Text> title_;
    Ref<Text> description_;
};

} // namespace dunmarrow
