#pragma once

#include "campaign/screen_menu.hpp"
#include "kit/face_item.hpp"

namespace dunmarrow {

class korviOptions;
class windowCredits;

// The title menu's touch layout: round buttons at fixed spots, the gear menu, the credits and the exit question.
class TouchMenu : public screenMenu::Layout {
public:
    TouchMenu(Game& game, screenMenu& menu, Group& flags);

    void stop() override;

private:
    FaceItem& addRoundButton(const std::string& name, std::string_view image, Point at, std::function<void()> action);
    double playHeight() const;
    void addPlayButton();
    void addMoreGamesButton();
    void addCornerButtons();
    void addSignIn();
    void placeFlagsByAdvert();
    void addGearMenu();

    bool touchHandler(const TouchEvent& event);
    void keyReleased(const KeyEvent& event);
    void enterControllerMode(std::string_view device);
    void changeScale(int direction);
    void try_exit();
    void leaveGame();
    void openCredits();
    void closeCredits();

    Game& game_;
    screenMenu& menu_;
    Ref<Group> flags_;
    TouchList buttons_;
    Ref<FaceItem> play_;
    Ref<korviOptions> gear_;
    Ref<windowCredits> credits_;
    Ref<Rect> dimmer_;
    std::optional<int> dismissingFinger_; // it closed the credits, and presses nothing
    Subscription touches_;
    Subscription keys_;
};

} // namespace dunmarrow
