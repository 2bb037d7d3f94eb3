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
    enum class Hands { fingers, keys, anything }; // the last includes resizes and suspends

    Monkey(Driver& driver, Random& random) : driver_(driver), random_(random) {}

    // One event, and a few frames after it.
    void act(Hands hands);
    // The same, in spells of one kind of input: in a steady mix no gesture would be left alone until it ends.
    void act();
    // Lifts every finger and the held key.
    void letGo();

private:
    Point somewhere();
    void touch();
    void useFinger();
    void useController();
    void useKey();
    void disturb();

    Driver& driver_;
    Random& random_;
    Hands spell_ = Hands::anything;
    std::array<std::optional<Point>, 3> fingers_;
    std::optional<Key> held_;
};

} // namespace dunmarrow
