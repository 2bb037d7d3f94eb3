#pragma once

#include "engine/events.hpp"

#include <array>

namespace dunmarrow {

class Driver;
class Random;

// A player with no sense. It does only what hands could: a finger moves and lifts only after it went down.
// Most touches aim at something that shows, or they would seldom find a button.
class Monkey {
public:
    Monkey(Driver& driver, Random& random) : driver_(driver), random_(random) {}

    // One event, and a few frames after it.
    void act();
    // Lifts every finger and the held key.
    void letGo();

private:
    Point somewhere();
    void useFinger();
    void useKey();

    Driver& driver_;
    Random& random_;
    std::array<std::optional<Point>, 3> fingers_;
    std::optional<Key> held_;
};

} // namespace dunmarrow
