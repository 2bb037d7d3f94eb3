#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// Adds the flags of the languages, the first at the origin and each further one a step on. Lifting the finger on a
// flag switches to its language. They listen until they are removed.
Group& showList(Shell& shell, Group& parent, Point step, double scale);

} // namespace dunmarrow
