#pragma once

#include "kit/shell.hpp"

namespace dunmarrow {

// One running game: the shell with the platform's services. Scenes are handed it by reference.
class Game : public Shell {
public:
    using Shell::Shell;
};

} // namespace dunmarrow
