#pragma once

#include "effects/sketch.hpp"

#include <string>

namespace bake::effects {

enum class Run {
    passes, // comes and goes
    stays,  // its last frame remains on show
    loops,
};

// One animation of the effect sheet. Most play at 90 ms a frame.
struct Effect {
    std::string name;
    int frames;
    void (*draw)(Sketch& sketch, float time);
    // Where the game puts the sprite's centre, in units from the spot on the ground.
    vec2 shownAt{0, 0};
    Run run = Run::passes;
};

std::vector<Effect> brightMagic();
std::vector<Effect> darkMagic();
std::vector<Effect> elements();
std::vector<Effect> marks();

} // namespace bake::effects
