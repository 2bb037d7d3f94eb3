/*
 * Feeds SDL events to the desktop input of a real game and checks which keys and touches the game
 * hears. The fixture listens to the stage and notes each event as text, with a plus for down and a
 * minus for up. Events reach the input either from SDL's queue, through `heard`, or directly from
 * `mouse` and `escape`.
 */
#include "host/desktop/input.hpp"
#include "host/host.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using testing::ElementsAre;

// SDL's events go in, and what the game hears is noted.
class DesktopInput : public testing::Test, private Owner {
protected:
    DesktopInput() {
        Stage& stage = player.game().stage;
        stage.key.connect(*this, [this](const KeyEvent& event) {
            heard_.push_back(fmt::format("{}{}", event.isDown() ? '+' : '-', nameOf(event.key)));
        });
        stage.touchDelivered.connect(*this, [this](const TouchEvent& event) {
            heard_.push_back(fmt::format("{}{},{}", event.isDown() ? '+' : '-', event.x, event.y));
        });
    }

    std::vector<std::string> heard() {
        // Passes on what waits in SDL's queue, then hands over the notes and empties them, so each
        // check sees only what is new since the last.
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.handle(event);
        return std::exchange(heard_, {});
    }

    void mouse(Uint32 type, int x, int y) {
        input.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    void escape(Uint32 type) { input.handle({.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}}); }

    Player player;
    // Declared after the player, whose host it uses, and so destroyed before it.
    Input input{player.host()};

private:
    std::vector<std::string> heard_;
};

TEST_F(DesktopInput, AControllerComesAndGoesAndLeavesNothingHeld) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Lets the input hear of the new device and open it; SDL finds a joystick by its instance only
    // while it is open.
    heard();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(pad) << "it was not opened";

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_THAT(heard(), ElementsAre("+buttonA"));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30'000);
    EXPECT_THAT(heard(), ElementsAre("+right"));
    // The stick presses at 30000 and still holds at 18000, so a hand that trembles does not repeat
    // the key.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 18'000); // a wobble is no new press
    EXPECT_THAT(heard(), ElementsAre());

    SDL_JoystickDetachVirtual(device);
    // No release events were sent for the button and the stick: losing the device has to let go of
    // both.
    EXPECT_THAT(heard(), testing::UnorderedElementsAre("-buttonA", "-right"));
}

TEST_F(DesktopInput, AReleaseOutsideTheWindowArrivesOnItsEdge) {
    // A release without a press before it is not passed on.
    mouse(SDL_MOUSEBUTTONUP, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEBUTTONUP, -50, 4000);
    // The point is brought inside a window 720 units high: -50 becomes 0 and 4000 becomes 719.
    EXPECT_THAT(heard(), ElementsAre("+10,20", "-0,719"));
}

TEST_F(DesktopInput, ADialogTakesNewInputButNotTheEndOfOld) {
    escape(SDL_KEYDOWN);
    // A repeat of the held key, which the game does not hear as a second press.
    escape(SDL_KEYDOWN);
    std::optional<std::size_t> choice;
    player.host().showAlert("Title", "Message", {"Yes", "No"}, [&](std::size_t button) { choice = button; });
    // The key went down before the dialog opened, so its release still goes to the game and does
    // not answer the dialog.
    escape(SDL_KEYUP);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_FALSE(choice);

    escape(SDL_KEYDOWN);
    escape(SDL_KEYUP);
    // A fresh press and release of escape picks "No", the last button, and the game hears neither.
    EXPECT_EQ(choice, 1u);
    EXPECT_THAT(heard(), ElementsAre("+back", "-back"));
}

} // namespace
} // namespace dunmarrow
