/*
 * Holds the silver of a battle, starting from the profile's castle, market and difficulty, and
 * pays income in ticks. Changes after construction pass through setPoints, so listeners of changed
 * hear of them.
 */
#include "battle/field/purse.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Millis points_reload_max = 1500;

double startingSilver(const Progression& profile) {
    const int difficulty = profile.currentDiff();
    // Castle level 2 gives 2400 on difficulty 1, but 900 on difficulty 2.
    return 500.0 * (profile.login_obj_get_item_lvl("castle") - difficulty + 1) + 400 + (difficulty == 1 ? 1000 : 0);
}

double incomePerMs(const Progression& profile) {
    return 0.065 + 0.015 * profile.login_obj_get_item_lvl("market") - 0.005 * (profile.currentDiff() - 1);
}

} // namespace

Purse::Purse(const Shell& game)
    : points_reg(incomePerMs(game.progress)), game_(game), points_(startingSilver(game.progress)) {}

void Purse::setPoints(double points) {
    points_ = points;
    changed.emit();
}

bool Purse::money_check(double price) const {
    // With cheats on, a price of 300 can be paid from 100, leaving -200.
    return price <= points_ || game_.options.options_cheats;
}

bool Purse::money_remove(double price) {
    if (!money_check(price)) return false;
    money_add(-price);
    return true;
}

double Purse::turn(Millis dt) {
    if (!points_on) return 0;
    points_reload += dt;
    if (points_reload <= points_reload_max) return 0;
    // The rest carries over: a step of 4000 ms pays once and leaves 2500 for the next calls.
    points_reload -= points_reload_max;
    const double income = points_reg * points_reload_max;
    money_add(income);
    return income;
}

} // namespace dunmarrow
