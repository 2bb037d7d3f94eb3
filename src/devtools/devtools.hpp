#pragma once

namespace dunmarrow {

class screenGame;
class Shell;

// Where the application lets the developer tools in. Neither call does anything in a shipped build.

// A debug build gets the profiler, the lists of untranslated texts and the city's sprite-offset editors.
void startDevtools(Shell& shell);

// A battle that has just been built gets the touch markers in a debug build, and the decor editor in an editor build.
void addDevtools(screenGame& battle);

} // namespace dunmarrow
