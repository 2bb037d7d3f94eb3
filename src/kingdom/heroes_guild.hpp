#pragma once

#include "kingdom/city_window.hpp"
#include "rules/profile.hpp"

namespace dunmarrow {

class FriendsList;
class GuildSlot;

// The heroes guild: the two heroes who fight in every battle, each with the perks it has and those it may still
// buy, and, where the game network is in use, the best friend whose hero joins them.
class buildingHero : public CityWindow {
public:
    explicit buildingHero(screenCity& city);

private:
    void touched(const TouchEvent& event) override;

    GuildSlot& addSlot(int column, const std::string& caption, std::string hint, std::function<void()> action);
    void addHeroSlots();
    void addFriendSlot();
    std::function<void()> unlessModal(std::function<void()> action);

    void drawHeroes();
    void drawPerks(HeroObj& hero, Point slot);
    FaceItem& addPerkPlace(Point at, double scale, std::string_view picture, std::string hint);
    void chooseHero(int slot);
    void show_perk_selection(HeroObj& hero);

    std::array<Ref<GuildSlot>, kHeroSlots> slots_;
    Group& perks_;
    Ref<FriendsList> friends_;
};

} // namespace dunmarrow
