#pragma once

#include "kit/options_menu.hpp"

namespace dunmarrow {

class Field;
class Game;
class Legend;

// Pausing a battle: the pause menu, the dimmed screen, and the tap that goes on after the application has been
// away. It is the top layer of the scene.
class Pause : public Group {
public:
    Pause(Game& game, Field& field);

    std::function<void(bool paused)> onChange; // before anything stops or starts again
    std::function<void()> onExit;

    korviOptions& menu;

    bool isPaused() const { return paused_; }
    // Until this is called, a pause that is asked for waits.
    void allow();
    // False when nothing changed.
    bool pauseDo(bool paused);
    // Goes on, and closes the menu's column.
    void resume();
    // The application is back: the next touch that ends resumes.
    void awaitTap(Group& scene);

    // Shows the sound and music switches in the controller's legends.
    void refresh();
    void rebuild();

private:
    void pauseSwitch() { pauseDo(menu.getOpened()); }
    void addOverlay();

    Game& game_;
    Field& field_;
    bool allowed_ = false;
    bool wanted_ = false;
    bool paused_ = false;
    Ref<Group> overlay_;
    Ref<Legend> soundRow_;
    Ref<Legend> musicRow_;
    Ref<Text> suspended_dtxt;
    Subscription tapToResume_;
};

} // namespace dunmarrow
