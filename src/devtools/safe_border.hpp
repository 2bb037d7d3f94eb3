#pragma once

namespace dunmarrow {

class Shell;

// Tints the edges of the screen that a television may cut off, for the rest of the run. The bands become the
// director's `border`, and have no size while the game keeps no safe border.
void showSaveBorder(Shell& shell);

} // namespace dunmarrow
