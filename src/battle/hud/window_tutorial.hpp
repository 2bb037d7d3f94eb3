#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Game;

// The advisor's panel in the bottom right corner that shows one step of a tutorial, with a counter.
class windowTutorial : public Group {
public:
    windowTutorial(Game& game, int set, std::function<void()> onTap);

    int step() const { return _step; }
    void setStepNext();
    void setCounter(int count, int goal);

    // Builds it again for the screen as it is now.
    void rebuild();

private:
    Game& game_;
    int _set;
    int _step = 1;
    Text* dtxt = nullptr;
    Ref<Circle> debugMark_;
};

} // namespace dunmarrow
