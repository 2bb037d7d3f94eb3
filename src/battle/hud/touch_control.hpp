#pragma once

#include "battle/hud/bar_icon.hpp"

#include <map>

namespace dunmarrow {

class Field;
class Hud;

// What one finger is doing, which is settled where it lands. Points are on the screen. It ends with
// either `lift` or `callOff`.
class Gesture {
public:
    virtual ~Gesture() = default;

    virtual void move(Point to) = 0;
    virtual void lift(Point) {}
    virtual void callOff() {}
};

// The fingers on a battle. Each one casts a spell, hires, carries a unit or scrolls, independently of the others.
class TouchControl {
public:
    TouchControl(Game& game, Field& field, Hud& hud);

    TouchList faceItems;
    // When it is set, it is offered every touch that lands before the icons and the field are. Null declines.
    std::function<std::unique_ptr<Gesture>(Point at)> firstClaim;

    // True when the touch has landed on an icon, or is claimed.
    bool touchHandler(const TouchEvent& event);
    // Drops what every finger holds, as when the battle is paused under them.
    void callOffAll();

    // The icon under a point, which alone is then highlighted.
    BarIcon* getNearestFaceItem(Point at);

private:
    std::unique_ptr<Gesture> gestureOnIcon(BarIcon& icon, Point at);
    std::unique_ptr<Gesture> gestureOnField(Point at);

    Game& game_;
    Field& field_;
    Hud& hud_;
    std::map<int, std::unique_ptr<Gesture>> touches_;
};

} // namespace dunmarrow
