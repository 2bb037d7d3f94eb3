#pragma once

#include "engine/basics.hpp"
#include "engine/signal.hpp"

namespace dunmarrow {

class Game;

// The work of starting the game, cut into steps that run one a frame under the loading window.
class StartUp : private Owner {
public:
    explicit StartUp(Game& game);

    // Opens the loading window. The steps start at once, or when the console has connected.
    void begin();
    // Runs all that is left at once.
    void finishNow();

private:
    // The first step runs on the next frame. A second call changes nothing.
    void start();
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
    void settleGameData();
    void takeDesktopData();

    Game& game_;
    Millis startedAt_;
    Subscription runner_;
    std::size_t stepsDone_ = 0;
    bool finished_ = false;
};

} // namespace dunmarrow
