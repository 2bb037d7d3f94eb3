/*
 * Translates SDL events into touches, keys and axis values for the host. Mouse and fingers meet in
 * one path that keeps them on the screen, while keyboard, controller buttons, stick and triggers
 * meet in hold(), which passes on a key only when its state changes. Sticks and triggers reach it
 * through a second set that remembers which keys they hold, so that a stick at rest does not
 * release a key held elsewhere. Unplugging a controller releases all held keys, since they are not
 * recorded by device.
 */
#include "host/desktop/input.hpp"

#include "host/host.hpp"

namespace dunmarrow {

namespace {

constexpr int kMouse = 0;
// The gap between the two limits keeps a stick that trembles around one value from pressing and
// releasing its key over and over.
constexpr double kPushedAbove = 0.6;
constexpr double kReleasedBelow = 0.4;
constexpr double kTriggerSlack = 0.08;

// By place on the keyboard, so that the letter keys work in every layout.
Key keyboardKey(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_UP: return Key::up;
    case SDL_SCANCODE_DOWN: return Key::down;
    case SDL_SCANCODE_LEFT: return Key::left;
    case SDL_SCANCODE_RIGHT: return Key::right;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::back;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::enter;
    case SDL_SCANCODE_BACKSPACE: return Key::deleteBack;
    case SDL_SCANCODE_APPLICATION: return Key::menu;
    case SDL_SCANCODE_LSHIFT: return Key::leftShift;
    case SDL_SCANCODE_LCTRL: return Key::leftControl;
    case SDL_SCANCODE_A: return Key::a;
    case SDL_SCANCODE_D: return Key::d;
    case SDL_SCANCODE_E: return Key::e;
    case SDL_SCANCODE_Q: return Key::q;
    case SDL_SCANCODE_U: return Key::u;
    case SDL_SCANCODE_Y: return Key::y;
    default: return Key::other;
    }
}

Key controllerKey(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::right;
    case SDL_CONTROLLER_BUTTON_A: return Key::buttonA;
    case SDL_CONTROLLER_BUTTON_B: return Key::buttonB;
    case SDL_CONTROLLER_BUTTON_X: return Key::buttonX;
    case SDL_CONTROLLER_BUTTON_Y: return Key::buttonY;
    case SDL_CONTROLLER_BUTTON_START: return Key::buttonStart;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::buttonSelect;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::leftShoulderButton1;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::rightShoulderButton1;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::leftShoulderButton3;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::rightShoulderButton3;
    default: return Key::other;
    }
}

Point pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

Input::Input(Host& host) : host_(host) {
    // SDL would otherwise also report a finger as a mouse and a mouse as a finger, and one tap
    // would arrive as two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1"); // a release outside the window still arrives
    // The click that brings the window to the front is also delivered as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Drops other buttons, and a press or release that repeats the state already known, so
        // began and ended always come in pairs.
        if (event.button.button != SDL_BUTTON_LEFT || mouseDown_ == (event.type == SDL_MOUSEBUTTONDOWN)) return;
        mouseDown_ = !mouseDown_;
        return touch(mouseDown_ ? TouchPhase::began : TouchPhase::ended, pointOf(event.button.x, event.button.y),
                     kMouse);
    case SDL_MOUSEMOTION:
        if (mouseDown_) touch(TouchPhase::moved, pointOf(event.motion.x, event.motion.y), kMouse);
        return;
    case SDL_FINGERDOWN: return finger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION: return finger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP: return finger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return hold(keyboardKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return controllerButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return controllerAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
        // An added controller is announced by its device index, a removed one by its instance id.
        // The map uses the instance id, because indices shift as devices come and go.
        return controllers_[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(
            SDL_GameControllerOpen(event.cdevice.which));
    case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(event.cdevice.which); return releaseEverything();
    default: return;
    }
}

// A touch that has left the window stays on its edge, where the screen beneath still hears it.
void Input::touch(TouchPhase phase, Point at, int id) {
    const Size screen = host_.overlay().size();
    // On a screen 1280 wide, x = 1300 becomes 1279. The clamp needs a screen of at least 1 by 1,
    // or its upper bound would lie below its lower one.
    host_.touch({phase, std::clamp(at.x, 0.0, screen.w - 1), std::clamp(at.y, 0.0, screen.h - 1), id});
}

void Input::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    // Each contact gets a fresh number, so a new finger is not confused with one that has just
    // been lifted. Moves and releases without a known beginning are dropped below.
    if (phase == TouchPhase::began) fingers_[event.fingerId] = nextFinger_++;
    const auto found = fingers_.find(event.fingerId);
    if (found == fingers_.end()) return;
    const Size screen = host_.overlay().size();
    // SDL gives finger positions as fractions of the window: 0.5 on a width of 1280 is 640.
    touch(phase, {event.x * screen.w, event.y * screen.h}, found->second);
    if (phase == TouchPhase::ended) fingers_.erase(found);
}

// Sends only changes, so a key that repeats, or is held on two devices, goes down once.
void Input::hold(Key key, bool down, std::string_view device) {
    // insert and erase report whether the set changed. A key held on two devices therefore goes up
    // at the first release, and the second sends nothing. Keys without a mapping share Key::other,
    // which is tracked but never sent.
    const bool changed = down ? held_.insert(key).second : held_.erase(key) > 0;
    if (changed && key != Key::other) host_.key({key, down ? KeyPhase::down : KeyPhase::up, device});
}

void Input::controllerButton(const SDL_ControllerButtonEvent& event) {
    const char* name = SDL_GameControllerName(SDL_GameControllerFromInstanceID(event.which));
    hold(controllerKey(event.button), event.type == SDL_CONTROLLERBUTTONDOWN, name ? name : "");
}

// The left stick doubles as the direction pad; the triggers are the second shoulder buttons and, together, axis z.
void Input::controllerAxis(const SDL_ControllerAxisEvent& event) {
    // The axis runs from -32768 to 32767, so full left would come out slightly below -1 without
    // the limit.
    const double value = std::max(event.value / static_cast<double>(SDL_JOYSTICK_AXIS_MAX), -1.0);
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: {
        const bool across = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
        host_.axis({across ? Axis::x : Axis::y, value});
        if (host_.services().console.takesInput()) return; // the console services make the keys
        // One reading serves both directions: -0.7 across is a push of 0.7 for left, which goes
        // down, and of -0.7 for right, which is let go.
        holdWhilePushed(across ? Key::left : Key::up, -value);
        return holdWhilePushed(across ? Key::right : Key::down, value);
    }
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const bool left = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        const double pull = value < kTriggerSlack ? 0 : value;
        // Small movements within the slack all become 0 and end here, so a trigger at rest sends
        // no events.
        if (std::exchange(left ? leftTrigger_ : rightTrigger_, pull) == pull) return;
        // The triggers pull against each other: left at 0.3 and right at 0.8 give 0.5.
        host_.axis({Axis::z, rightTrigger_ - leftTrigger_});
        return holdWhilePushed(left ? Key::leftShoulderButton2 : Key::rightShoulderButton2, pull);
    }
    default: return;
    }
}

void Input::holdWhilePushed(Key key, double push) {
    // Between 0.4 and 0.6 nothing changes. A key is released only if this method pressed it, so
    // centring the stick leaves a key alone that the keyboard alone holds.
    if (push > kPushedAbove && pushed_.insert(key).second) hold(key, true);
    if (push < kReleasedBelow && pushed_.erase(key) > 0) hold(key, false);
}

void Input::releaseEverything() {
    // Cleared first, so that a later reading from a stick at rest finds nothing to release again.
    pushed_.clear();
    // hold() takes its key by value and erases it from held_, so the loop moves on to the next key
    // and ends.
    while (!held_.empty())
        hold(*held_.begin(), false);
    // Equal triggers already put axis z at 0.
    if (leftTrigger_ != rightTrigger_) host_.axis({Axis::z, 0});
    leftTrigger_ = rightTrigger_ = 0;
}

} // namespace dunmarrow
