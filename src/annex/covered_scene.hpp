#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Game;
class ImageButton;

// A side scene that does its own fading: it comes out from under a black cover, and draws the cover again before
// it switches to the next scene.
class CoveredScene : public Scene {
protected:
    explicit CoveredScene(Game& game);

    // The last step of building a scene.
    void uncover();
    // Asking again before the cover is drawn changes only the destination.
    void leaveFor(SceneId scene, SceneParams params = {});
    virtual void leaving() {} // as the cover starts to darken
    virtual void beforeSwitch() {}

    // The launch picture, stretched over the screen.
    void addLaunchBackdrop();
    // A button of the pictures `stem`.png and, while pressed, `stem`O.png. It shows the hint of that key while it is
    // pressed.
    ImageButton& addHintedButton(const std::string& stem, Point at, double scale, std::string hintKey,
                                 std::function<void()> action);

    Game& game_;

private:
    Ref<Rect> cover_;
    Subscription darkening_;
    SceneId target_ = prevScreen;
    SceneParams targetParams_;
};

} // namespace dunmarrow
