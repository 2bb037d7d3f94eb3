#pragma once

#include "engine/basics.hpp"
#include "engine/signal.hpp"

namespace dunmarrow {

class Game;

// The work of starting the game, cut into steps that run one a frame under the loading window.
class StartUp : private Owner {
public:
    // Opens the loading window.
    explicit StartUp(Game& game);

    // The first step runs on the next frame. A second call changes nothing.
    void start();
    // Runs all that is left at once.
    void finishNow();

private:
    void runStep();
    void finish();

    void readLevelFile();
    void readDataFile();
    void checkLevels();
    void prepareAdvisor();
    void loadMoreGames();
    void startAnalytics();
    void listenForResize();
    void loadProfile();
    void registerMusic();
    void registerSounds();
    void openMenu();
    void startInfoPanel();
    void takeDesktopData();

    Game& game_;
    Millis startedAt_;
    Subscription runner_;
    std::size_t stepsDone_ = 0;
    bool finished_ = false;
};

} // namespace dunmarrow
