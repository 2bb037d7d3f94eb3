/*
 * Builds the button from a back, an over picture and an icon, scaled together.
 */
#include "kit/border_button.hpp"

namespace dunmarrow {

namespace {
// At this art size, a button of 40 gets a scale of 0.5.
constexpr double kArtSize = 80;
}

BorderButton::BorderButton(Stage& stage, Point at, double size, std::string_view icon)
    : FaceItem(stage, at), _def(addImage("image/gui_castle/gui_end_ico_back.png")) {
    addOver("image/gui_castle/gui_end_ico_back_over.png");
    _ico = addImage(icon);
    w = h = size;
    setScale(size / kArtSize);
}

} // namespace dunmarrow
