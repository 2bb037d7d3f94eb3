#pragma once

#include "battle/hud/bar_icon.hpp"

namespace dunmarrow {

// Shows where a spell will fall and how far it reaches. Its position is on the screen.
class CastCursor : public Group {
public:
    explicit CastCursor(Game& game);

    // The spell being aimed; empty once it has been cast or dropped.
    Ref<BarIcon> tar;

    void show(BarIcon& icon, Point at, double zoom);
    void hide();

private:
    Game& game_;
    Circle& area_mc;
    Image& mark_;
};

} // namespace dunmarrow
