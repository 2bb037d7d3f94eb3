/*
 * Shows the second frame while a finger holds the button and the first otherwise. A touch that
 * begins inside claims its id in finger_, and the button's own listener follows it from there.
 */
#include "engine/image_button.hpp"

#include "engine/stage.hpp"

namespace dunmarrow {

namespace {
constexpr int kDefaultFrame = 1;
constexpr int kPressedFrame = 2;
} // namespace

ImageButton::ImageButton(Stage& stage, const std::string& defaultPath, const std::string& pressedPath)
    : MovieClip(stage, {defaultPath, pressedPath}) {
    onTouch([this](const TouchEvent& event) { return touchedInside(event); });
    stage.touchDelivered.connect(*this, [this](const TouchEvent& event) {
        // Catches a finger that lifts elsewhere. An empty finger_ equals no id, so this does
        // nothing once touchedInside() has let go.
        if (event.id == finger_ && !event.isDown()) letGo();
    });
}

bool ImageButton::touchedInside(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        finger_ = event.id;
        stopAtFrame(kPressedFrame);
        if (onPress) onPress(event);
        return true;
    }
    if (event.id != finger_) return false;
    if (event.phase == TouchPhase::ended) {
        letGo();
        if (onRelease) onRelease(event);
    }
    return true;
}

void ImageButton::letGo() {
    finger_.reset();
    stopAtFrame(kDefaultFrame);
}

} // namespace dunmarrow
