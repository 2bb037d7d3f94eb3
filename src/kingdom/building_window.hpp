#pragma once

#include "kingdom/buildings.hpp"
#include "kingdom/city_window.hpp"

namespace dunmarrow {

class WareBar;

// The window of a built building: its level with the offer of an upgrade, the unit types it trains and the items
// it sells. Purchases change their bars in place; an upgrade reopens the city.
class windowCityBuilding : public CityWindow {
public:
    windowCityBuilding(screenCity& city, BuildingSetup setup);

private:
    void touched(const TouchEvent& event) override;

    int level() const;
    void addPicture();
    void addLevelIcon(int lvlmax);
    void addBars();
    void offerUpgrade();
    // True when the ware was bought.
    bool tryFaceItem(WareBar& bar);

    BuildingSetup setup_;
};

} // namespace dunmarrow
