/*
 * Turns touch events into gestures, one for each finger, kept in touches_ under the touch's id.
 * The landing point settles the kind: firstClaim is asked first, then the icons, then the player's
 * units, and what is left scrolls the camera. Later events with that id go to the same gesture
 * until it is lifted or called off. Gestures work in screen points and convert through the camera
 * when they touch the field, while hiring, casting and the info panel are left to hud_.orders.
 */
#include "battle/hud/touch_control.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "battle/hud/hud.hpp"
#include "engine/log.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

// The reach is compared squared: 3600 is 60 times 60.
constexpr double kGrabReachSquared = 3600;
constexpr Millis kMessageSlide = 250;
constexpr Point kDownRight{1, 1};

// From a spell icon: the cursor follows the finger, and the spell falls where it lifts, unless that is on an icon.
class Casting final : public Gesture {
public:
    // Keeps a reference to the icon, as Browsing does, so the icon has to outlive the gesture.
    Casting(Field& field, Hud& hud, BarIcon& icon, Point at) : field_(field), hud_(hud), icon_(icon) {
        hud.orders.startCasting(icon, at);
    }

    void move(Point to) override { hud_.cast_cursor.setPosition(to); }

    // The cursor and highlights are cleared first, whether or not a cast follows. Lifting on an
    // icon is the player's way to change their mind, and costs nothing.
    void lift(Point at) override {
        callOff();
        if (!hud_.touch.faceItems.nearest(at)) hud_.orders.cast(icon_, field_.camera.toField(at));
    }

    void callOff() override {
        hud_.touch.faceItems.releaseAll();
        hud_.cast_cursor.hide();
    }

private:
    Field& field_;
    Hud& hud_;
    BarIcon& icon_;
};

// From a unit or hero icon: a tap on whichever icon it lifts from, and a recruit if it was dragged off a unit icon.
class Browsing final : public Gesture {
public:
    Browsing(Field& field, Hud& hud, BarIcon& icon) : field_(field), hud_(hud), icon_(icon) {
        if (icon.mtype == BarIcon::Mtype::unit) hud.orders.show_info(icon);
    }

    // Over an icon the figure stays where it was and the panel follows the finger. The first move
    // clear of the icons creates the figure, for a unit icon only; a drag from a hero icon never
    // makes one.
    void move(Point to) override {
        if (const BarIcon* under = hud_.touch.getNearestFaceItem(to)) return hud_.orders.show_info(*under);
        if (!drag_ && icon_.mtype == BarIcon::Mtype::unit) addFigure();
        if (drag_) drag_->setPosition(to);
    }

    void lift(Point at) override {
        tryNearestFaceItem(at);
        // drag_ doubles as the mark that the finger has left the icons at some time. Without it
        // this was a plain tap, already handled above.
        if (drag_) hud_.orders.hireUnit(icon_, field_.camera.toField(at));
        callOff();
    }

    void callOff() override {
        hud_.touch.faceItems.releaseAll();
        if (drag_) drag_->removeSelf();
    }

private:
    void tryNearestFaceItem(Point at) {
        BarIcon* under = hud_.touch.getNearestFaceItem(at);
        if (!under) return;
        hud_.orders.show_info(*under);
        hud_.orders.tryFaceItem(*under);
    }

    // The figure belongs to the HUD layer and is only for show; hireUnit puts the real unit on the
    // field. It takes the camera's zoom as its scale when it is made.
    void addFigure() {
        drag_ = hud_.face_mc.add<objUnit>(field_.game, icon_.type, _player_gid, 1);
        drag_->setScale(field_.camera.zoom());
        drag_->setDir(kDownRight);
        drag_->setAct(Act::idle);
    }

    Field& field_;
    Hud& hud_;
    BarIcon& icon_;
    Ref<objUnit> drag_;
};

// From one of the player's units, which goes with the finger and looks for work where it is put down.
class UnitMoving final : public Gesture {
public:
    UnitMoving(Field& field, objUnit& unit) : field_(field), unit_(unit) {
        unit.refreshHP();
        unit.refreshMP();
        unit._holded = true;
        unit.setAct(Act::idle);
    }

    void move(Point to) override {
        if (unit_ && !unit_->_dead) unit_->setPosition(field_.camera.toField(to));
    }

    // The point is not needed, as the unit stands where the last move put it.
    void lift(Point) override { callOff(); }

    // The unit may have died or gone while it was held, hence the tests. A living one is sent to
    // work only while the battle is on, and the depth order is renewed because the unit was
    // carried about.
    void callOff() override {
        if (!unit_) return;
        unit_->_holded = false;
        if (!unit_->_dead && !field_.hasEnded()) unitSent(field_, *unit_);
        field_.sortByDepth();
    }

private:
    Field& field_;
    Ref<objUnit> unit_;
};

class Scrolling final : public Gesture {
public:
    Scrolling(Camera& camera, Point from) : camera_(camera), lastX_(from.x) {}

    // Scrolls by the step since the last event: from 100 to 130 it passes 30, and 130 becomes the
    // next start.
    void move(Point to) override { camera_.scrollBy(to.x - std::exchange(lastX_, to.x)); }

private:
    Camera& camera_;
    double lastX_;
};

} // namespace

TouchControl::TouchControl(Game& game, Field& field, Hud& hud)
    : faceItems([&game](const FaceItem& item, Point at) {
          // Icons in a hidden bar take no touch, which matters while a tutorial hides the unit
          // bar. The reach is half an icon's size: 40 for an icon of 80.
          return item.parent()->isVisible && withinRadius(barIconSize(game) / 2)(item, at);
      }),
      game_(game), field_(field), hud_(hud) {}

bool TouchControl::touchHandler(const TouchEvent& event) {
    const Point at = event.position();
    if (event.phase == TouchPhase::began) {
        // An id that lands again while still listed never had its end delivered, so the old
        // gesture is called off before the new one takes its place.
        if (const auto stale = touches_.extract(event.id)) stale.mapped()->callOff();
        if (auto claimed = firstClaim ? firstClaim(at) : nullptr) {
            touches_[event.id] = std::move(claimed);
            return true;
        }
        BarIcon* icon = getNearestFaceItem(at);
        touches_[event.id] = icon ? gestureOnIcon(*icon, at) : gestureOnField(at);
        return icon != nullptr;
    }

    const auto found = touches_.find(event.id);
    // This also happens after callOffAll, when fingers that are still down go on sending events.
    if (found == touches_.end()) {
        logLine("ERROR!!!touch_obj.{}: {}", event.isDown() ? "moving" : "ended", event.id);
    } else if (event.isDown()) {
        found->second->move(at);
    } else {
        // The entry leaves the map before lift runs, so a callOffAll set off by the lift cannot
        // end the same gesture twice.
        touches_.extract(found).mapped()->lift(at);
    }
    return false;
}

void TouchControl::callOffAll() {
    // The map is emptied before the gestures are called, so the loop does not depend on what they
    // do to touches_.
    for (const auto& [id, gesture] : std::exchange(touches_, {}))
        gesture->callOff();
}

BarIcon* TouchControl::getNearestFaceItem(Point at) {
    // The cast is unchecked, so nothing but a BarIcon may be put into faceItems.
    return static_cast<BarIcon*>(faceItems.pick(at));
}

std::unique_ptr<Gesture> TouchControl::gestureOnIcon(BarIcon& icon, Point at) {
    if (icon.mtype == BarIcon::Mtype::spell) return std::make_unique<Casting>(field_, hud_, icon, at);
    return std::make_unique<Browsing>(field_, hud_, icon);
}

std::unique_ptr<Gesture> TouchControl::gestureOnField(Point at) {
    // Any touch on the field sends an open message off past the right edge, and still goes on to
    // take a unit or scroll.
    if (const Ref<Modal> message = std::exchange(hud_.face_mc._msg_mc, nullptr))
        slideAway(*message, game_.W + message->w, kMessageSlide);

    objUnit* unit = getNearestMyUnit(field_, field_.camera.toField(at), _player_gid, kGrabReachSquared);
    if (!unit) return std::make_unique<Scrolling>(field_.camera, at);
    hud_.orders.show_info(*unit);
    return std::make_unique<UnitMoving>(field_, *unit);
}

} // namespace dunmarrow
