#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Game;

// The title menu: the title picture, the logo and the flags, with the buttons of the touch layout or the rows of
// the controller layout over them.
class screenMenu : public Scene {
public:
    // What the two layouts have in common.
    class Layout : public Group {
    public:
        using Group::Group;
        // Stops taking input.
        virtual void stop() = 0;
    };

    explicit screenMenu(Game& game);

    void removeAll() override;

    // Resumes the saved battle if there is one, else goes on to the city or the map.
    void play();

private:
    void addLogo();
    void addStoreBadges();
    Group& addFlags();
    bool resumeBattle();

    Game& game_;
    Ref<Layout> layout_; // until it is stopped
};

} // namespace dunmarrow
