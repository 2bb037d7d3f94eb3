#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

// The hit point or mana bar above a combatant. It shows for a while after each refresh, and then fades.
class StatusBar {
public:
    // The bar's nodes become children of the wearer when it is first shown.
    void show(Group& wearer, Point centre, double width, double fraction, Color color);
    void hide();
    void turn(Millis dt);

    bool shown() const { return shown_; }

private:
    Group* group_ = nullptr;
    Rect* back_ = nullptr;
    Rect* fill_ = nullptr;
    Millis hideTime_ = 0;
    bool shown_ = false;
};

} // namespace dunmarrow
