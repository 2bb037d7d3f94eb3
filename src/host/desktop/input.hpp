#pragma once

#include "engine/events.hpp"
#include "host/sdl.hpp"

#include <map>
#include <set>

namespace dunmarrow {

class Host;

// Turns SDL's mouse, finger, keyboard and controller events into the game's touches, keys and axes.
// Controllers may come and go at any time.
class Input {
public:
    explicit Input(Host& host);

    void handle(const SDL_Event& event);

private:
    void touch(TouchPhase phase, Point at, int id);
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void hold(Key key, bool down, std::string_view device = {});
    void controllerButton(const SDL_ControllerButtonEvent& event);
    void controllerAxis(const SDL_ControllerAxisEvent& event);
    void holdWhilePushed(Key key, double push);
    void releaseEverything();

    Host& host_;
    SdlSubsystem controllerSupport_{SDL_INIT_GAMECONTROLLER};
    std::map<SDL_JoystickID, SdlPointer<SDL_GameController, SDL_GameControllerClose>> controllers_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1; // the mouse is 0
    bool mouseDown_ = false;
    std::set<Key> held_;
    std::set<Key> pushed_; // those of the held keys that a stick or trigger holds
    double leftTrigger_ = 0;
    double rightTrigger_ = 0;
};

} // namespace dunmarrow
