/*
 * Turns controller input into orders, pauses, scrolling and aiming. keyEvent keeps the set of held
 * keys and hands a press to one handler, chosen by whether the battle is paused, over, aiming a
 * spell or running freely. turn reads the same set for what depends on how long a key is held: the
 * camera's scroll and the cast cursor's drift. The last unit and spell icons chosen through act
 * are kept for the shortcut buttons.
 */
#include "battle/hud/gamepad.hpp"

#include "battle/field/field.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "battle/hud/hud.hpp"
#include "kit/legend.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kCatchUp = 0.2; // the share of the way to its wanted speed that a speed goes in a frame
constexpr double kSlowScroll = 0.2;
constexpr double kAxisSteps = 20;
constexpr double kMarkerScale = 0.3;
constexpr double kMarkerInset = 28; // from the icon's centre, in its units

} // namespace

Gamepad::Gamepad(Game& game, Field& field, Hud& hud)
    : menu(game, {.fill = kBlack.withAlpha(0.6)}), game_(game), field_(field), hud_(hud) {
    menu.onArrive = [this](FaceItem& icon) {
        mark(pointerMarker_, "green", icon, -kMarkerInset);
        hud_.orders.show_info(static_cast<BarIcon&>(icon));
    };
}

void Gamepad::mark(Ref<Image>& marker, std::string_view button, FaceItem& icon, double cornerX) {
    // A marker sits on one icon at a time, so the old image goes before the new one is made.
    if (marker) marker->removeSelf();
    marker = icon.addImage(consoleButtonPath(game_, button), {cornerX, -kMarkerInset}, kMarkerScale);
}

void Gamepad::keyEvent(const KeyEvent& event) {
    if (!event.isDown()) {
        // Releases count in any state, even paused or ended, or a key let go then would stay held
        // for turn.
        keys.erase(event.key);
        return;
    }
    keys.insert(event.key);
    if (hud_.pause.isPaused())
        pressWhilePaused(event.key);
    else if (field_.hasEnded())
        return;
    else if (hud_.cast_cursor.tar)
        pressWhileAiming(event.key);
    else
        press(event.key);
}

void Gamepad::axisEvent(const AxisEvent& event) {
    // Rounds down to steps of a twentieth: 0.37 becomes 0.35.
    if (event.axis == Axis::z && !event.fromPlugin) axisScrolling = std::floor(event.value * kAxisSteps) / kAxisSteps;
}

void Gamepad::pressWhilePaused(Key key) {
    if (isButtonA(key)) return hud_.pause.onExit();
    if (isButtonB(key)) return hud_.pause.resume();
    if (isButtonX(key)) game_.korviSoundsIns.switchMusic();
    if (isButtonY(key)) game_.korviSoundsIns.switchSound();
    hud_.pause.refresh();
}

void Gamepad::pressWhileAiming(Key key) {
    CastCursor& cursor = hud_.cast_cursor;
    // Kept so that the spell shortcut can start its next aim from here.
    lastAim_ = cursor.position();
    const bool casts = isButtonA(key) || isButtonY(key);
    // Must come before hide, which empties the tar used here.
    if (casts) hud_.orders.cast(*cursor.tar, field_.camera.toField(cursor.position()));
    if (casts || isButtonB(key)) cursor.hide();
}

void Gamepad::press(Key key) {
    // Dismisses an open message, and the press still does its usual work below.
    if (isButtonA(key) || isButtonB(key))
        if (const Ref<Modal> message = std::exchange(hud_.face_mc._msg_mc, nullptr))
            message->fadeOutAndRemove(200, Easing::inQuad);

    if (isDirection(key)) {
        menu.move(key);
    } else if (isButtonA(key)) {
        hud_.tutorial.confirm();
        if (FaceItem* icon = menu.current()) act(static_cast<BarIcon&>(*icon));
    } else if (isButtonB(key)) {
        hud_.pause.menu.toggle();
    } else if (isButtonX(key) && shortcut_unit) {
        hud_.orders.tryFaceItem(*shortcut_unit);
    } else if (isButtonY(key) && shortcut_spell) {
        hud_.orders.startCasting(*shortcut_spell, lastAim_.value_or(game_.centre()));
    }
}

void Gamepad::act(BarIcon& icon) {
    game_.sound_play("pack_click");
    switch (icon.mtype) {
    case BarIcon::Mtype::unit:
        // Stored whatever tryFaceItem makes of it, so that X tries the same icon again.
        shortcut_unit = icon;
        mark(unitMarker_, "blue", icon, kMarkerInset);
        hud_.orders.tryFaceItem(icon);
        break;
    case BarIcon::Mtype::spell:
        shortcut_spell = icon;
        mark(spellMarker_, "yellow", icon, kMarkerInset);
        hud_.orders.startCasting(icon, game_.centre());
        break;
    case BarIcon::Mtype::hero:
        // A controller cannot pick a waiting hero up, so his icon sends him.
        for (std::size_t i = 0; i < field_.units.size(); ++i)
            if (objUnit& unit = *field_.units[i]; unit._act == Act::none) unitSent(field_, unit);
        hud_.orders.tryFaceItem(icon);
        break;
    }
    menu.pointer_refresh();
}

void Gamepad::turn(Millis dt) {
    const double shoulders =
        kSlowScroll * (held(Key::rightShoulderButton1, Key::e) - held(Key::leftShoulderButton1, Key::q)) +
        held(Key::rightShoulderButton2, Key::d) - held(Key::leftShoulderButton2, Key::a);
    // Once an axis event has come, its value replaces the shoulders, even at zero. In frames of 16
    // ms the fast shoulder wants a speed of 32, and from rest the easing goes to 6.4, then 11.52.
    const double wanted = 2 * dt * (axisScrolling ? 2 * *axisScrolling : shoulders);
    scrollSpeed_ += (wanted - scrollSpeed_) * kCatchUp;
    // The easing only nears zero, so very small speeds are not passed on.
    if (std::abs(scrollSpeed_) > 0.01) field_.camera.scrollBy(-scrollSpeed_);

    CastCursor& cursor = hud_.cast_cursor;
    if (!cursor.tar) return;
    const Point steering{held(Key::right) - held(Key::left), held(Key::down) - held(Key::up)};
    cursorSpeed_ = cursorSpeed_ + (steering * dt / 2 - cursorSpeed_) * kCatchUp;
    cursor.x = std::clamp(cursor.x + cursorSpeed_.x, 0.0, game_.W);
    cursor.y = std::clamp(cursor.y + cursorSpeed_.y, 0.0, game_.H);
}

} // namespace dunmarrow
