#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// The flags of the languages, the first at the origin and each further one a step on. Lifting the finger on a
// flag switches to its language.
class FlagStrip : public Group {
public:
    FlagStrip(Shell& shell, Point step, double scale);

private:
    TouchList flags_;
};

} // namespace dunmarrow
