/*
 * Stops and restarts a battle and draws what lies over it meanwhile. Requests from the menu
 * button, the cheat button and the waiting tap end in pauseDo, which compares the wish with the
 * present state and acts only on a change. Three flags carry this: wanted_ is the last request,
 * paused_ is what is in force, and allowed_ holds requests back until allow applies the last one.
 * The owner has to set onChange before the first change and onExit before the exit button is used,
 * since calling an empty std::function throws.
 */
#include "battle/hud/pause.hpp"

#include "battle/field/field.hpp"
#include "engine/log.hpp"
#include "engine/ports/system.hpp"
#include "kit/legend.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kMenuInset = 50; // in the menu's units
constexpr Millis kOverlayFade = 400;
constexpr double kOverlayOpacity = 150 / 255.0;
constexpr double kLegendPitch = 28; // points

// The format would round 12.7 up to 13; floor makes it print 12, so only whole silver is logged.
void logSilver(const LevelObj& record) {
    logLine("silver:");
    logLine("city: {:.0f}", std::floor(record.silver_city));
    logLine("kills: {:.0f}", std::floor(record.silver_kills));
    logLine("taxes: {:.0f}", std::floor(record.silver_taxes));
}

} // namespace

Pause::Pause(Game& game, Field& field)
    : Group(game.stage), menu(add<korviOptions>(game, "pause", "image/gui/btn_pause.png", "image/gui/btn_next.png",
                                                korviOptions::Direction::down, 0.0)),
      game_(game), field_(field) {
    menu.setAct([this] { pauseSwitch(); });
    menu.addSoundSwitch();
    menu.addMusicSwitch();
    menu.addButton("exit", "image/gui/btn_close.png", [this] { onExit(); });
    if (game.options.options_cheats) {
        menu.addExtButton("cheat_win", "image/button/btnMap.png", [this] {
            field_.gameEndHandler(true);
            resume();
        });
    }
    menu.isVisible = !game.options.options_console;
    rebuild();
}

// A pause asked for earlier takes effect now. If it was asked for and then withdrawn, wanted_
// equals paused_ and nothing happens.
void Pause::allow() {
    allowed_ = true;
    pauseDo(wanted_);
}

// The wish is stored before the early return, which is how a request made too soon survives until
// allow.
bool Pause::pauseDo(bool paused) {
    wanted_ = paused;
    if (!allowed_ || paused == paused_) return false;
    paused_ = paused;
    onChange(paused);
    game_.platform.system.keepAwake(!paused);

    if (paused) {
        addOverlay();
        fadeIn(*overlay_, kOverlayFade, Easing::outQuad);
        field_.pauseUnits();
        logSilver(field_.level_obj);
        game_.ads_show();
    } else {
        game_.ads_hide();
        field_.resumeUnits();
        // The overlay may still be fading in, so that tween is stopped before the fade out begins.
        // Clearing overlay_ at once keeps a rebuild during the fade from making a new overlay over
        // a running battle.
        overlay_->cancelTweens();
        std::exchange(overlay_, nullptr)->fadeOutAndRemove(kOverlayFade, Easing::outQuad);
        tapToResume_.cancel();
        if (suspended_dtxt) suspended_dtxt->removeSelf();
    }
    return true;
}

// The pause is lifted first, so by the time the menu closes a further pauseDo(false) would change
// nothing.
void Pause::resume() {
    pauseDo(false);
    if (menu.getOpened()) menu.close();
}

void Pause::awaitTap(Group& scene) {
    // Tests wanted_ and not paused_, so that it also works while a pause still waits for allow.
    // The second test keeps a repeated call from adding another text and another listener.
    if (!wanted_ || tapToResume_.active()) return;
    if (!game_.options.options_console) suspended_dtxt = addText(game_.get_txt("tap"), {}, fontMain, 1);
    rebuild();
    tapToResume_ = scene.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && paused_) resume();
        return false;
    });
}

void Pause::addOverlay() {
    overlay_ = addGroup();
    overlay_->toBack();
    addVeil(*overlay_, kOverlayOpacity);
    if (!game_.options.options_console) return;

    const double sg = game_.scaleGraphics;
    const auto addRow = [&](double place, std::string_view button, std::string_view textKey) -> Legend& {
        // Subtracting 1.5 centres the four rows: places 0 to 3 lie at -42, -14, 14 and 42 points
        // from the middle of the screen.
        const Point at = game_.centre() + Point{-50, (place - 1.5) * kLegendPitch} * sg;
        return addBtnDesc(game_, *overlay_, at, button, game_.get_txt(textKey));
    };
    addRow(0, "red", "resume");
    soundRow_ = addRow(1, "yellow", "sound_on");
    musicRow_ = addRow(2, "blue", "music_on");
    addRow(3, "green", "exit");
    // The two switch rows were made with their "on" texts whatever the setting is; this puts in
    // the true ones.
    refresh();
}

void Pause::refresh() {
    const korviSounds& sounds = game_.korviSoundsIns;
    if (soundRow_) soundRow_->setText(game_.get_txt(sounds.getSoundBol() ? "sound_on" : "sound_off"));
    if (musicRow_) musicRow_->setText(game_.get_txt(sounds.getMusicBol() ? "music_on" : "music_off"));
}

void Pause::rebuild() {
    const double sg = game_.scaleGraphics;
    const BuildSwitches& options = game_.options;
    // The menu is drawn at half scale, so its inset of 50 units comes to 25 points on the screen,
    // hence the halving below.
    menu.setScale(sg / 2);
    menu.setPosition(
        {(kMenuInset / 2 + options.options_save_border_w) * sg, (kMenuInset / 2 + options.options_save_border_h) * sg});
    if (suspended_dtxt) {
        suspended_dtxt->setFontSize(24 * sg);
        suspended_dtxt->setPosition({game_.W / 2, 64 * sg});
    }
    // The overlay is laid out for one screen size, so it is made anew, this time without a fade.
    if (overlay_) {
        overlay_->removeSelf();
        addOverlay();
    }
}

} // namespace dunmarrow
