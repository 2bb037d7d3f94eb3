#pragma once

#include "battle/hud/bar_icon.hpp"
#include "kit/pointer.hpp"

#include <set>

namespace dunmarrow {

class Field;
class Hud;

// A battle played with a controller: a pointer walks over the icons, two buttons repeat the last hire and the
// last spell, the shoulders scroll, and the direction pad steers the cast cursor.
class Gamepad {
public:
    Gamepad(Game& game, Field& field, Hud& hud);

    // Every icon, in the order made.
    Pointer menu;

    void keyEvent(const KeyEvent& event);
    void axisEvent(const AxisEvent& event);
    // Each frame: what the held keys do.
    void turn(Millis dt);

private:
    void pressWhilePaused(Key key);
    void pressWhileAiming(Key key);
    void press(Key key);
    void act(BarIcon& icon);
    void mark(Ref<Image>& marker, std::string_view button, FaceItem& icon, double cornerX);
    double held(Key key, Key same) const { return keys.contains(key) || keys.contains(same) ? 1 : 0; }
    double held(Key key) const { return held(key, key); }

    Game& game_;
    Field& field_;
    Hud& hud_;
    std::set<Key> keys;
    std::optional<double> axisScrolling;
    Ref<BarIcon> shortcut_unit;
    Ref<BarIcon> shortcut_spell;
    Ref<Image> pointerMarker_;
    Ref<Image> unitMarker_;
    Ref<Image> spellMarker_;
    double scrollSpeed_ = 0;
    Point cursorSpeed_;
    std::optional<Point> lastAim_;
};

} // namespace dunmarrow
