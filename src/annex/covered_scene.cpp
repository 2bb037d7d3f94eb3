/*
 * Fades a scene in from a cover and back under it before the director changes scenes. uncover
 * makes the cover that leaveFor later darkens, so it has to run first; the hooks for derived
 * scenes are called at the start and the end of the darkening.
 */
#include "annex/covered_scene.hpp"

#include "engine/image_button.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kUncoverTime = 500;
constexpr Millis kCoverTime = 300;

} // namespace

CoveredScene::CoveredScene(Game& game) : Scene(game.stage), game_(game) {}

void CoveredScene::uncover() {
    cover_ = addVeil(*this);
    cover_->tween({.time = kUncoverTime, .alpha = 0});
}

void CoveredScene::leaveFor(SceneId scene, SceneParams params) {
    target_ = scene;
    // Stored before the check, and read only when the darkening completes, so the latest request
    // wins without restarting the fade.
    targetParams_ = std::move(params);
    if (darkening_.active()) return;

    leaving();
    // Stops an uncovering still under way, which would otherwise pull alpha towards 0 against the
    // new tween.
    cover_->cancelTweens();
    darkening_ = cover_->tween({.time = kCoverTime, .alpha = 1, .onComplete = [this] {
                                    beforeSwitch();
                                    game_.game_art.game_art_ini();
                                    game_.director.changeScene(target_, targetParams_);
                                }});
}

void CoveredScene::addLaunchBackdrop() {
    addImage("Default.png", game_.centre()).stretchTo({game_.W, game_.H});
}

ImageButton& CoveredScene::addHintedButton(const std::string& stem, Point at, double scale, std::string hintKey,
                                           std::function<void()> action) {
    auto& button = add<ImageButton>(stem + ".png", stem + "O.png");
    button.setPosition(at);
    button.setScale(scale);
    button.onPress = [this, hintKey = std::move(hintKey)](const TouchEvent&) { game_.showHint(hintKey); };
    button.onRelease = [this, action = std::move(action)](const TouchEvent&) {
        game_.removeHint();
        action();
    };
    return button;
}

} // namespace dunmarrow
