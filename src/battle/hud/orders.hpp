#pragma once

#include "battle/hud/bar_icon.hpp"

namespace dunmarrow {

class Field;
class Hud;
class objUnit;
struct UnitData;

// What the player can ask for in a battle, by finger or by controller alike, with the checks and the price.
// Silver is taken only for what has happened.
class Orders {
public:
    Orders(Game& game, Field& field, Hud& hud) : game_(game), field_(field), hud_(hud) {}

    // A tap: hires at the castle, or looks at a hero.
    void tryFaceItem(BarIcon& icon);
    // The points are on the field.
    bool hireUnit(BarIcon& icon, Point at);
    void cast(const BarIcon& icon, Point at);
    // Opens the cast cursor at a point of the screen.
    void startCasting(BarIcon& icon, Point at);

    // The info panel, unless a tutorial has its corner.
    void show_info(const BarIcon& icon);
    void show_info(const objUnit& unit);

private:
    bool canPay(int price);
    void countHire(const UnitData& hired);

    Game& game_;
    Field& field_;
    Hud& hud_;
};

} // namespace dunmarrow
