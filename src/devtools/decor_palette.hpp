#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

class Shell;

// The decor editor's palette: a playing cell for every decor and effect animation, whose id is the cell's `utype`.
// It stands along the top of the screen, to the right of the pause menu's row.
class screenGameFaceDecors : public Group {
public:
    explicit screenGameFaceDecors(Shell& shell);

    // Fits the palette to the screen as it is now.
    void update();
    // The cells. They can be picked whether or not the palette is shown.
    TouchList& get_list() { return cells_; }

private:
    Shell& shell_;
    TouchList cells_;
};

} // namespace dunmarrow
