/*
 * Wires the battle's controls together. The constructor joins the bars, pause, tutorial and
 * optional gamepad to the field's signals and fills the spell bar; start then fills the unit bar
 * and opens touch and key input. Key, axis and system handlers belong to listening_, a separate
 * owner, so stop can cut them off while the links to the field live on. A new icon passes through
 * listIcon, which registers it and lays the bars out again.
 */
#include "battle/hud/hud.hpp"

#include "battle/field/battle_save.hpp"
#include "battle/field/field.hpp"
#include "engine/log.hpp"
#include "services/game.hpp"

namespace dunmarrow {

Hud::Hud(Game& game, Field& field, Group& scene, ModalHost& faceLayer)
    : face_mc(faceLayer), spells(face_mc.add<screenGameFaceSpells>(game)), heroes(face_mc.add<HeroBar>(game, field)),
      units(face_mc.add<screenGameFaceUnits>(game, field)), cast_cursor(face_mc.add<CastCursor>(game)),
      pause(scene.add<Pause>(game, field)), orders(game, field, *this), touch(game, field, *this),
      tutorial(game, field, face_mc, units), game_(game), field_(field), scene_(scene) {
    if (game.options.options_console) gamepad.emplace(game, field, *this);
    // Must be set before the bars are filled, or their icons would reach neither touch nor the
    // gamepad's menu.
    spells.onAdded = heroes.onAdded = units.onAdded = [this](BarIcon& icon) { listIcon(icon); };
    pause.onChange = [this](bool paused) { onPause(paused); };

    field.barsTurn.connect(*this, [this](Millis dt) {
        units.turn(dt, field_.player_obj.points());
        spells.turn(dt, field_.player_obj.points());
    });
    field.tutorialTurn.connect(*this, [this] { tutorial.turn(); });
    if (gamepad) field.controllerTurn.connect(*this, [this](Millis dt) { gamepad->turn(dt); });
    field.ended.connect(*this, [this] { onEnd(); });
    game.stage.system.connect(listening_, [this](SystemEvent event) { onSystem(event); });

    placeBars();
    spells.ini();
    tutorial.start();
    if (gamepad) gamepad->menu.pointer_refresh();
}

void Hud::start() {
    units.ini();
    // This handler is not tied to listening_ by a connection, so it asks itself whether listening
    // has ended.
    scene_.onTouch([this](const TouchEvent& event) {
        return listening_.alive() && !pause.isPaused() && !field_.hasEnded() && touch.touchHandler(event);
    });
    addAllKeyboard();
    pause.allow();
}

void Hud::addAllKeyboard() {
    game_.stage.key.connect(listening_, [this](const KeyEvent& event) { onKey(event); });
    if (gamepad) game_.stage.axis.connect(listening_, [this](const AxisEvent& event) { gamepad->axisEvent(event); });
}

void Hud::stop() {
    listening_.life().end();
    pause.menu.stop();
    game_.ads_hide();
}

void Hud::rebuild() {
    placeBars();
    for (IconBar* bar : std::initializer_list<IconBar*>{&spells, &heroes, &units})
        bar->rebuild();
    pause.rebuild();
    tutorial.rebuild();
    // Last, once the icons stand in their new places.
    if (gamepad) gamepad->menu.pointer_refresh();
}

void Hud::listIcon(BarIcon& icon) {
    touch.faceItems.add(icon);
    if (gamepad) gamepad->menu.add(icon);
    // The new icon may have lengthened the hero bar, which pushes the unit bar along.
    placeBars();
}

void Hud::placeBars() {
    const double sg = game_.scaleGraphics;
    const Point corner{game_.options.options_save_border_w * sg, game_.H - game_.options.options_save_border_h * sg};
    heroes.setPosition(corner);
    units.setPosition(corner + Point{heroes.length(), 0});
    // One icon higher, less 2 points for overlap: 38 at scaleGraphics 1.
    spells.setPosition(corner - Point{0, barIconSize(game_) - 2 * sg});
    tutorial.place();
}

void Hud::onKey(const KeyEvent& event) {
    if (gamepad) gamepad->keyEvent(event);
    const bool isBack =
        event.key == Key::back || (event.key == Key::deleteBack && game_.options.options_debug && !gamepad);
    // Acts on release, and after the gamepad has had the event.
    if (isBack && !event.isDown() && !field_.hasEnded()) pause.menu.toggle();
}

void Hud::onSystem(SystemEvent event) {
    if (field_.hasEnded()) return;
    logLine("screenGame: {}", nameOf(event));
    if (event == SystemEvent::suspend) pause.pauseDo(true);
    if (event == SystemEvent::resume) pause.awaitTap(scene_);
}

void Hud::onPause(bool paused) {
    // Resuming needs nothing here; pausing calls touches off before the battle is saved.
    if (!paused) return;
    touch.callOffAll();
    saveGame(field_);
}

void Hud::onEnd() {
    touch.callOffAll();
    // A spell still being aimed is dropped with the battle.
    cast_cursor.hide();
    tutorial.endBattle(field_.level_obj.win > 0);
}

} // namespace dunmarrow
