#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// The window of touch mode in which a difficulty is chosen: three stars and a cancel button. It slides in by
// itself; the map takes it away.
class DifficultyWindow : public Group {
public:
    // The stars join `targets`, as children of the window.
    DifficultyWindow(Shell& shell, TouchList& targets, const std::function<void(int difficulty)>& onChoice,
                     std::function<void()> onCancel);
};

} // namespace dunmarrow
