/*
 * Builds the title menu's round buttons from the build switches, then turns touches and key
 * releases into their actions. A touch first closes the credits if they are open; otherwise it
 * goes to the button list, and the button found there runs the action it was made with. Some
 * actions leave the menu, some change the scale or the switches and call show_menu(), and others
 * lay a window over it. Touches, keys and the credits window share credits_, which the window's
 * own callback clears. stop() cancels both subscriptions.
 */
#include "campaign/touch_menu.hpp"

#include "campaign/window_credits.hpp"
#include "engine/ports/system.hpp"
#include "engine/strings.hpp"
#include "kit/geometry.hpp"
#include "kit/info_panel.hpp"
#include "kit/options_menu.hpp"
#include "kit/question.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr Highlight kButtonGlow{180, 300, 0.3};
constexpr double kScaleStep = 0.1;
constexpr double kDoubleStepsAbove = 2;
constexpr double kSmallestScale = 0.5;
constexpr double kScaleButtonsWidth = 65; // points, from the left edge
constexpr double kPlayRadius = 40;        // points
constexpr Millis kExitFade = 400;

// Releasing one of these switches to controller mode where the build allows it, so a keyboard's
// arrows and space count too.
constexpr Key kGamePadKeys[]{Key::left,    Key::right,   Key::buttonA, Key::buttonB,
                             Key::buttonX, Key::buttonY, Key::space,   Key::select};

// Above 2 the scale moves two steps at a time. From 1.9 it goes up to 2, but from 2 a single step
// gives 2.1, which is over the mark, so it lands on 2.2. Going down, 2.2 passes 2.1 and lands on
// 2.
double steppedScale(double scale, int direction) {
    // Rounded, so that a run of steps lands on 2 and not a hair above it.
    const auto step = [&](double from) { return std::round((from + direction * kScaleStep) * 1000) / 1000; };
    const double once = step(scale);
    return once > kDoubleStepsAbove ? step(once) : once;
}

} // namespace

TouchMenu::TouchMenu(Game& game, screenMenu& menu, Group& flags)
    : Layout(game.stage), game_(game), menu_(menu), flags_(flags),
      buttons_(
          [this](const FaceItem& button, Point p) {
              // While a message is up, the play button cannot be hit. play_ is compared at the
              // time of the touch, because the buttons are made only after this test is set up.
              const bool disabled = play_ == &button && menu_._msg_bol();
              return !disabled && hit_test(button.position(), button.h * button.h / 4, p);
          },
          kButtonGlow) {
    const BuildSwitches& options = game.options;
    addPlayButton();
    if (options.options_moregames) addMoreGamesButton();
    if (options.optionsBuild != Build::ios) addCornerButtons();
    if (options.optionsBuild == Build::android) addSignIn();
    addGearMenu();

    touches_ = menu.onTouch([this](const TouchEvent& event) { return touchHandler(event); });
    keys_ = onKey([this](const KeyEvent& event) {
        if (!event.isDown()) keyReleased(event);
    });
}

void TouchMenu::stop() {
    game_.options.options_txt_desize = game_.language.current_id().starts_with("zh_") ? -1 : 0;
    flags_->removeSelf();
    touches_.cancel();
    keys_.cancel();
    gear_->stop();
    game_.ads_hide();
}

FaceItem& TouchMenu::addRoundButton(const std::string& name, std::string_view image, Point at,
                                    std::function<void()> action) {
    FaceItem& button = add<FaceItem>(at);
    button.utype = name;
    // The hit test works from h, so the picture's height, at half the screen scale, also decides
    // how far from its centre the button can be pressed.
    button.w = button.h = button.addGlowing(image, game_.scaleGraphics / 2).contentHeight();
    button.act = std::move(action);
    buttons_.add(button);
    return button;
}

// In points above the bottom edge. It leaves room for the sign-in button where that stands under it.
double TouchMenu::playHeight() const {
    // changeScale() uses this height as well, so a change here also moves the largest scale it
    // allows.
    const BuildSwitches& options = game_.options;
    return options.optionsBuild == Build::android && options.optionsPublisher != Publisher::morrow ? 116 : 80;
}

void TouchMenu::addPlayButton() {
    const Point at{game_.W / 2, game_.H - playHeight() * game_.scaleGraphics};
    play_ = addRoundButton("play", "image/gui/btn_play.png", at, [this] { menu_.play(); });
    if (game_.options.optionsPublisher == Publisher::morrow) play_->setScale(0.8);
}

void TouchMenu::addMoreGamesButton() {
    const double sg = game_.scaleGraphics;
    const Point at{game_.W - 34 * sg, game_.H - 34 * sg};
    addRoundButton("more_games", "image/gui/btn_dice.png", at, [this] {
        menu_.removeAll();
        game_.show_more();
    });
    if (game_.moreGames.more_games_looked) return;
    const Point badge = at + Point{22, -22} * sg;
    addImage("gfx/notification.png", badge, sg / 2);
    addText("1", badge, fontNumbers, 11 * sg).y += game_.options.options_txt_offset;
}

void TouchMenu::addCornerButtons() {
    const double sg = game_.scaleGraphics;
    // The exit button is added on the desktop too; only the scale buttons are left out there.
    if (!game_.options.options_desctop) {
        addRoundButton("minus", "image/button/minus.png", Point{51, 17} * sg, [this] { changeScale(-1); });
        addRoundButton("plus", "image/button/plus.png", Point{17, 17} * sg, [this] { changeScale(1); });
    }
    addRoundButton("exit", "image/button/cancel.png", {game_.W - 17 * sg, 17 * sg}, [this] { try_exit(); });
}

// The sign-in button, and the advert that takes its turn with it.
void TouchMenu::addSignIn() {
    // The button is offered only while the status is below loginRequested. For most publishers it
    // stands at the bottom centre, the flags go to the top, and the advert waits until the button
    // has been pressed. Zestwood has it in the corner and asks for the advert at once. Morrow also
    // has it in the corner, but keeps the flags at the bottom and starts the sign-in by itself.
    const double sg = game_.scaleGraphics;
    const Publisher publisher = game_.options.optionsPublisher;
    const bool offered =
        game_.options.options_gamecenter && game_._itemAchievement._google_status < GoogleStatus::loginRequested;
    if (offered) {
        const bool inCorner = publisher == Publisher::zestwood || publisher == Publisher::morrow;
        const Point at = inCorner ? Point{game_.W - 34 * sg, game_.H - 34 * sg} : Point{game_.W / 2, game_.H - 30 * sg};
        FaceItem& button = addRoundButton("GPGS", "image/gui/btn_gpgs.png", at, {});
        // The action needs the button itself, so it can be set only after the button exists.
        button.act = [this, &button] {
            // Leaving the list first keeps the button from being pressed again during its fade.
            // The advert is asked for after the same 300 ms, when the button has gone.
            buttons_.remove(button);
            button.fadeOutAndRemove(300);
            flags_->after(300, [this] { placeFlagsByAdvert(); });
            game_._itemAchievement.iniGoogle();
        };
        flags_->y = 10 * sg;
    }
    if (!offered || publisher == Publisher::zestwood) placeFlagsByAdvert();
    if (publisher == Publisher::morrow) {
        flags_->y = game_.H - 12 * sg;
        game_._itemAchievement.iniGoogle();
    }
}

void TouchMenu::placeFlagsByAdvert() {
    // No answer from ads_show() counts as 0, and the flags then take the bottom edge. Any other
    // number sends them to the top.
    const bool bottomIsFree = game_.ads_show(0).value_or(0) == 0;
    flags_->y = bottomIsFree ? game_.H - 12 * game_.scaleGraphics : 10 * game_.scaleGraphics;
}

void TouchMenu::addGearMenu() {
    const double sg = game_.scaleGraphics;
    // A reference to the game's own switches, so the lambdas below may keep it after this method
    // returns.
    BuildSwitches& options = game_.options;
    const std::string gearImage = "image/gui/btn_gear.png";
    gear_ = add<korviOptions>(game_, "options", gearImage, gearImage, korviOptions::Direction::up, 30);
    gear_->setPosition({34 * sg, game_.H - 34 * sg});
    gear_->setScale(sg / 2);

    gear_->addButton("credits", "image/gui/btn_credits.png", [this] {
        openCredits();
        gear_->toggle();
    });
    gear_->addSoundSwitch();
    gear_->addMusicSwitch();
    gear_->addSwitch(
        korviOptions::twoStates("quality_high", "image/gui/btn_high_off.png", "quality_low",
                                "image/gui/btn_high_on.png"),
        [&options] { options.quality_high(); }, [&options] { return options.options_high ? 1 : 0; });
    if (options.options_twitter)
        gear_->addButton(options.settings.socialHandle, "image/gui/btn_twitter.png",
                         [this] { game_.moreGames.openLink(game_.options.settings.socialUrl); });
}

// The finger that closes the credits is remembered, and its later moves and release are swallowed,
// or the same tap would go on to press a button underneath. The next touch to begin clears the
// memory, so a reused id works again.
bool TouchMenu::touchHandler(const TouchEvent& event) {
    if (credits_) {
        closeCredits();
        dismissingFinger_ = event.id;
    } else if (event.phase == TouchPhase::began) {
        dismissingFinger_.reset();
    }
    if (dismissingFinger_ == event.id) return true;

    if (const FaceItem* button = buttons_.follow(game_, event)) {
        game_.sound_play("pack_click");
        button->run();
    }
    return false;
}

void TouchMenu::keyReleased(const KeyEvent& event) {
    // The controller keys are checked first; back and delete are handled only when that check
    // fails.
    if (game_.options.options_console_possible && std::ranges::count(kGamePadKeys, event.key) > 0) {
        enterControllerMode(event.device);
    } else if (event.key == Key::back || event.key == Key::deleteBack) {
        if (credits_)
            closeCredits();
        else
            try_exit();
    }
}

void TouchMenu::enterControllerMode(std::string_view device) {
    BuildSwitches& options = game_.options;
    // The switches change before show_menu(), so that a layout built from then on reads the new
    // values.
    options.enterConsoleMode();
    if (options.optionsBuild == Build::amazon) options.options_twitter = options.options_moregames = false;
    menu_.removeAll();
    if (!device.empty()) game_.show_msg(fmt::format("Device detected {}.", device));
    game_.show_menu();
}

// It stops where the scale buttons or the play button would leave the screen.
void TouchMenu::changeScale(int direction) {
    // At 480 by 320 the width allows 480 / 130 = 3.69. With the play button at 116 the height
    // allows 320 / 156 = 2.05, so a step up from 2 to 2.2 is refused.
    const double largest = std::min(game_.W / (2 * kScaleButtonsWidth), game_.H / (playHeight() + kPlayRadius));
    const double wanted = std::max(steppedScale(game_.scaleGraphics, direction), kSmallestScale);
    // A step down is taken even when the result is still over the limit, or a scale too large for
    // the screen could not be reduced. A refused step still shows the scale and the menu again.
    if (direction < 0 || wanted <= largest) game_.scaleGraphics = wanted;
    game_.show_msg(fmt::format("{}: {}%", game_.get_txt("scale"), numberText(game_.scaleGraphics * 100)));
    game_.show_menu();
}

void TouchMenu::try_exit() {
    // With a message already up, a second press of exit or back takes it away instead of stacking
    // another question.
    if (menu_._msg_bol())
        menu_._msg_mc->removeSelf();
    else
        show_wnd_question(game_, menu_, {game_.get_txt("quit_game")}, [this] { leaveGame(); }).y -=
            30 * game_.scaleGraphics;
}

void TouchMenu::leaveGame() {
    game_.info_panel().stop();
    // Progress is saved before the fade begins. The veil then takes the touches, so nothing below
    // it can be pressed during the 400 ms until the exit.
    game_.progress.saveData();
    Rect& veil = addVeil(stage().root());
    veil.onTouch([](const TouchEvent&) { return true; });
    fadeIn(veil, kExitFade);
    // Only the system is captured, so the timer does not rely on this layout.
    veil.after(kExitFade, [&system = game_.platform.system] { system.requestExit(); });
}

void TouchMenu::openCredits() {
    if (credits_) return;
    dimmer_ = addVeil(menu_, 0.8);
    fadeIn(*dimmer_, 250);

    credits_ = menu_.add<windowCredits>(game_, [this] {
        // The window may be closed within the 250 ms of the fade-in, which would otherwise work
        // against the fade-out.
        dimmer_->cancelTweens();
        dimmer_->fadeOutAndRemove(200);
        credits_ = nullptr;
    });
    // It starts just beyond the left edge and slides to the middle; closeCredits() sends it on to
    // the right.
    credits_->setPosition({-credits_->w, (game_.H - credits_->h) / 2});
    credits_->tween({.time = 200, .x = (game_.W - credits_->w) / 2});
}

void TouchMenu::closeCredits() {
    // dismiss() runs the callback that sets credits_ to null, so the window is held by reference
    // for the slide.
    windowCredits& window = *credits_;
    window.dismiss();
    slideAway(window, game_.W + window.w, 250);
}

} // namespace dunmarrow
