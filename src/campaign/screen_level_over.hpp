#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Game;
class ResultPage;

// The results of a battle, on two pages that a tap or a key turns. However it is left, even by the end of the
// application, everything that the battle earned reaches the profile, once.
class screenLevelOver : public Scene {
public:
    screenLevelOver(Game& game, const SceneParams& params);

    void removeAll() override;
    void beforeExit() override { removeAll(); }

private:
    enum class State { spoils, army, closed };

    void addSampleData();
    void advance();
    void turnToArmy();
    void leave();
    void askForRating();

    Game& game_;
    LevelObj level_obj_;
    StatsObj stats_obj_;
    Ref<ResultPage> page_;
    State state_ = State::spoils;
};

} // namespace dunmarrow
