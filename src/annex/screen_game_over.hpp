#pragma once

#include "kit/face_item.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class Game;

// The closing scene: a word of triumph and the end of the story over the dimmed map, and a button that leads to the
// title menu.
class screenGameOver : public Scene {
public:
    explicit screenGameOver(Game& game);

private:
    void add_border_button(Game& game);

    TouchList buttons_;
};

} // namespace dunmarrow
