/*
 * Keeps one circle for each finger that is down, fed by the stage's touchDelivered signal.
 */
#include "devtools/touch_markers.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

namespace {
constexpr double kRadius = 8;
constexpr Color kColor = kWhite.withAlpha(0.5);
} // namespace

TouchMarkers::TouchMarkers(Stage& stage) : Group(stage) {
    stage.touchDelivered.connect(*this, [this](const TouchEvent& event) { follow(event); });
}

void TouchMarkers::follow(const TouchEvent& event) {
    Ref<Circle>& dot = dots_[event.id];
    if (event.isDown()) {
        // A move can make the dot too, for a finger that landed before this group was listening.
        if (!dot) dot = addCircle({}, kRadius, kColor);
        dot->setPosition(contentToLocal(event.position()));
        return;
    }
    if (dot) dot->removeSelf();
    // Comes last, as `dot` refers into the entry that is erased here.
    dots_.erase(event.id);
}

} // namespace dunmarrow
