#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Shell;

// The scene switcher, with the fade to black that covers a switch. Exactly one scene is current, at the bottom
// of the stage.
class Director {
public:
    explicit Director(Shell& shell) : shell_(shell) {}

    // Set by the application, which alone knows every scene.
    std::function<std::unique_ptr<Scene>(SceneId, const SceneParams&)> makeScene;

    // The debug outline of the safe area, kept above everything.
    Ref<Node> border;

    void changeScene(SceneId id, const SceneParams& params = {});

    // None before the first switch, and while a new scene is being built.
    Scene* getCurrHandler() const { return current_.get(); }
    std::optional<SceneId> currentId() const { return current_ ? std::optional(currentId_) : std::nullopt; }

    // Darkens the screen, runs the action and clears it again. Refused, with a toast, while it is darkening.
    void show_fade_gfx(std::function<void()> switchAction);
    // Drops a fade that has not run its action yet.
    void cancelFade();

private:
    Shell& shell_;
    Ref<Scene> current_;
    SceneId currentId_ = SceneId::screenMenu;
    Ref<Rect> darkening_;
};

} // namespace dunmarrow
