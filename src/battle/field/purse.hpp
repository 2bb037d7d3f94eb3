#pragma once

#include "engine/basics.hpp"
#include "engine/signal.hpp"

namespace dunmarrow {

class Shell;

// The player's battle silver and its income. It has nothing to do with the gold of the profile.
class Purse {
public:
    explicit Purse(const Shell& game);

    double points_reg; // the income of a millisecond
    bool points_on = true;
    Signal<> changed;

    // May hold a fraction, and be below 0.
    double points() const { return points_; }
    void setPoints(double points);

    bool money_check(double price) const;
    void money_add(double amount) { setPoints(points_ + amount); }
    // False, with nothing taken, when the silver is short.
    bool money_remove(double price);

    // Pays at most one tick of income, and returns what it paid.
    double turn(Millis dt);

private:
    const Shell& game_;
    double points_;
    Millis points_reload = 0;
};

} // namespace dunmarrow
