/*
 * Replaces the current scene and hides a switch behind a black veil, running the given action at
 * full darkness.
 */
#include "kit/director.hpp"

#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kDarkenTime = 300;
constexpr Millis kBlackHold = 100;
constexpr Millis kClearTime = 200;

} // namespace

void Director::changeScene(SceneId id, const SceneParams& params) {
    if (Scene* old = current_.get()) {
        old->removeAll();
        old->removeSelf();
    }
    Scene& scene = shell_.stage.root().adopt(makeScene(id, params));
    scene.toBack();
    current_ = scene;
    currentId_ = id;
    if (border) border->toFront();
}

void Director::show_fade_gfx(std::function<void()> switchAction) {
    if (darkening_) {
        shell_.show_msg("!");
        return;
    }
    Group& root = shell_.stage.root();
    Rect& veil = addVeil(root);
    darkening_ = veil;
    veil.alpha = 0;
    const auto whenBlack = [this, &root, &veil, switchAction = std::move(switchAction)] {
        // Cleared first, so that the action may start another fade and cancelFade() no longer
        // touches this one.
        darkening_ = nullptr;
        switchAction();
        veil.after(kBlackHold, [&veil] { veil.removeSelf(); });
        // The second veil starts to clear at once, but the opaque one beneath hides the scene for
        // the first 100 of its 200 ms.
        addVeil(root).fadeOutAndRemove(kClearTime, Easing::inQuad);
    };
    veil.tween({.time = kDarkenTime, .easing = Easing::outQuad, .alpha = 1, .onComplete = whenBlack});
}

void Director::cancelFade() {
    if (darkening_) darkening_->removeSelf();
}

} // namespace dunmarrow
