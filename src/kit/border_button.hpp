#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// A round button along the bottom edge of a screen, `size` across. A TouchList gives it its touches.
class BorderButton : public FaceItem {
public:
    BorderButton(Stage& stage, Point at, double size, std::string_view icon);

    Image& _def;
    Ref<Image> _ico;
};

} // namespace dunmarrow
