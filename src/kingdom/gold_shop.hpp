#pragma once

#include "kingdom/city_window.hpp"

namespace dunmarrow {

struct ShopItem;

// The gold shop: a row for each product of the store. A completed purchase leads on to the overview.
class screenDonat : public CityWindow {
public:
    explicit screenDonat(screenCity& city);

private:
    void touched(const TouchEvent& event) override;

    void addRow(const ShopItem& item, Point at);
    void buy(const std::string& itemId);

    bool buying_ = false; // no touches are taken while the store has not answered
};

} // namespace dunmarrow
