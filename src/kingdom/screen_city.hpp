#pragma once

#include "kingdom/city_window.hpp"

#include <memory>

namespace dunmarrow {

class CityController;
class GoldCounter;

// The kingdom's hub: the player's gold, a row of buttons, and at most one window, which is opened by name. It
// changes the profile only through its windows, and never saves it.
class screenCity : public Scene {
public:
    screenCity(Game& game, const SceneParams& params);
    ~screenCity() override;

    Game& game() const { return game_; }

    // Asking for the open window again closes it.
    void open_wnd(std::string name);
    void close_wnd();
    // Fades out the modal window over the city, when there is one.
    void closeModal();
    // Closes the window or, with none open, leaves for the title menu.
    void goBack();

    // Does what a bottom button or an icon of the controller's row stands for.
    void tryFaceItem(const FaceItem& item);

    bool heroesGuildLocked() const;
    std::string_view heroesGuildIcon() const;

    // Lets the controller's pointer reach an item that the open window has added.
    void offerToPointer(const CityWindow& window, FaceItem& item);

    void removeAll() override;

private:
    void addBottomButtons();
    FaceItem& addBottomButton(const std::string& utype, std::string_view icon, double x);
    void addTouchControls();
    void listen();
    bool touched(const TouchEvent& event);

    void slideIn(CityWindow& window, const std::string& name);
    bool isSmallScreen() const;
    void moveCentreButtons(double toY, std::function<void()> onArrive = {});
    void raiseCentreButtons();
    void leaveForMap();

    Game& game_;
    const int wins_;
    Ref<Group> topBar_; // everything that windows must not cover
    Ref<GoldCounter> gold_;
    TouchList buttons_;
    FaceItems centreButtons_;
    std::unique_ptr<CityController> controller_; // in controller mode only

    Ref<CityWindow> window_;
    std::string windowName_;
    Subscription keys_;
    Subscription touches_;
};

} // namespace dunmarrow
