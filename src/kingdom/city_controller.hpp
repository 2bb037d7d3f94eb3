#pragma once

#include "kit/pointer.hpp"

namespace dunmarrow {

class Game;
class Modal;
class screenCity;

// The city in controller mode: the row of icons that takes the place of the bottom buttons, the legends, and the
// keys that move a pointer over that row and the open window. The city owns it.
class CityController {
public:
    CityController(screenCity& city, Group& topBar);

    // The row's icons first, then the open window's targets.
    Pointer pointer;

    void press(const KeyEvent& event);
    // Moves the pointer one place back in its list.
    void stepBack();

private:
    void addIconRow(Group& topBar);
    void pressOnModal(Modal& modal, Key key);
    void pressInCity(Key key);
    void confirm();
    void keepPointerOnTarget();

    screenCity& city_;
    Game& game_;
    Ref<FaceItem> marked_;
};

} // namespace dunmarrow
