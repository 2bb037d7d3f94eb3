#pragma once

#include "battle/hud/bar_icon.hpp"

#include <optional>
#include <vector>

// What autoplay would like to do next. Nothing here changes the battle.
namespace dunmarrow {

class Field;

// An icon of the bars, to be dragged onto a point of the field.
struct Move {
    const BarIcon* icon;
    Point at;
};

// The cast that gives the most for its silver, when one is worth it and can be paid.
std::optional<Move> chooseSpell(const Field& field, const std::vector<BarIcon*>& spells);
// The recruit that the army lacks most. Nothing while the silver is being saved, for him or for a monument.
std::optional<Move> chooseRecruit(const Field& field, const std::vector<BarIcon*>& roster);
// Where reinforcements join the army, this far short of the enemy.
Point rallyPoint(const Field& field, double standOff);

} // namespace dunmarrow
