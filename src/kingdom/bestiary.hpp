#pragma once

#include "kingdom/city_window.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {

struct BestiaryFact;

// The bestiary: an icon for every unit type of both sides, locked until the player has the type or has beaten it,
// and a page for the chosen one. It changes nothing in the profile.
class buildingBook : public CityWindow {
public:
    explicit buildingBook(screenCity& city);

private:
    void touched(const TouchEvent& event) override;

    // Lays out one side's icons from that row on, and gives the row that would take the next.
    double addSide(Alignment side, double row);
    void addIcon(const UnitData& unit, Point at);
    void showItemInfo(const UnitData& unit);
    void add_info_item(const BestiaryFact& fact, int place, bool isMissile);

    TouchList facts_;
    Group& page_;
    const UnitData* shown_ = nullptr;
};

} // namespace dunmarrow
