#pragma once

#include "kit/face_item.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class Game;

// The lobby for matches between players. Two buttons open the game network's own views, and whatever the network
// answers is shown as toasts.
class screenArena : public Scene {
public:
    explicit screenArena(Game& game);

    void removeAll() override { touches_.cancel(); }

private:
    void addBackButton();
    void addLobbyButton(double side, const std::string& key, std::function<void()> openView);
    void listenToRooms();
    void showInvitations();
    void showPlayerSelection();
    void report(std::initializer_list<std::string> values);
    void touched(const TouchEvent& event);

    Game& game_;
    TouchList items_;
    Subscription touches_;
};

} // namespace dunmarrow
