#pragma once

#include "battle/hud/bars.hpp"
#include "battle/hud/cast_cursor.hpp"
#include "battle/hud/gamepad.hpp"
#include "battle/hud/orders.hpp"
#include "battle/hud/pause.hpp"
#include "battle/hud/touch_control.hpp"
#include "battle/hud/tutorial.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

// Everything through which the player takes part in a battle. It joins its parts to one another, to the field's
// signals and to the player's input. The battle's scene owns it, and the nodes that it adds.
class Hud : Owner {
public:
    Hud(Game& game, Field& field, Group& scene, ModalHost& faceLayer);

    ModalHost& face_mc;
    screenGameFaceSpells& spells;
    HeroBar& heroes;
    screenGameFaceUnits& units;
    CastCursor& cast_cursor;
    Pause& pause;

    Orders orders;
    TouchControl touch;
    Tutorial tutorial;
    std::optional<Gamepad> gamepad; // in controller mode

    // The battle has loaded: fills the unit bar and starts to listen.
    void start();
    // Stops listening for good.
    void stop();
    // Lays everything out for the screen as it is now.
    void rebuild();

private:
    void addAllKeyboard();
    void listIcon(BarIcon& icon);
    void placeBars();
    void onKey(const KeyEvent& event);
    void onSystem(SystemEvent event);
    void onPause(bool paused);
    void onEnd();

    Game& game_;
    Field& field_;
    Group& scene_;
    Owner listening_;
};

} // namespace dunmarrow
