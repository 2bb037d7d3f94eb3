#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// A small window of instructions that closes at a tap. Its origin is its top-left corner.
class windowInstructions : public Group {
public:
    explicit windowInstructions(Shell& shell);

    const double w;
    const double h;
};

// Opens it in the middle of the screen, above everything.
void show_instructions(Shell& shell);

} // namespace dunmarrow
