#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Game;
class IconBar;

// The advisor's panel in the bottom right corner that shows one step of a tutorial, with a counter. When the row
// of icons along the bottom reaches under it, it stands on top of that row instead.
class windowTutorial : public Group {
public:
    windowTutorial(Game& game, int set, const IconBar& bottomRow, std::function<void()> onTap);

    int step() const { return _step; }
    void setStepNext();
    void setCounter(int count, int goal);

    // Builds it again for the screen as it is now.
    void rebuild();
    // Moves it clear of the bottom row as that row is now.
    void place();

private:
    Game& game_;
    const IconBar& bottomRow_;
    int _set;
    int _step = 1;
    Text* dtxt = nullptr;
    Ref<Circle> debugMark_;
};

} // namespace dunmarrow
