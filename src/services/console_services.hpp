#pragma once

#include "engine/events.hpp"
#include "engine/ports/console_plugin.hpp"
#include "engine/ref.hpp"

#include <set>

namespace dunmarrow {

class Game;

// The TV consoles. It starts the maker's plug-in, finds out which device this is, and turns the plug-in's
// controller codes into the stage's key and axis events, with the left stick doubling as the d-pad.
class korviOUYA : public Owner {
public:
    explicit korviOUYA(Game& game) : game_(game) {}

    // Only the OUYA build loads the plug-in.
    bool pluginLoaded() const;
    // False when the plug-in finds no console, and the game must not start.
    bool available() const;

    // For the OUYA and Xiaomi builds. onReady runs when the plug-in has connected: never, without a plug-in.
    void start(const std::function<void()>& onReady);

private:
    std::string startList() const;
    void onAxis(ConsoleAxis code, double value);
    void checkAxis(double value, Key positive, Key negative);
    void checkDevice();

    Game& game_;
    std::set<Key> heldByStick_;
};

} // namespace dunmarrow
