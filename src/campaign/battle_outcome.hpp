#pragma once

#include "rules/battle_records.hpp"

#include <array>

namespace dunmarrow {

class Game;
class Progression;

// What a finished battle earns, and how that goes into the profile.

// Pays the battle's gold with its bonuses, and gives the sum.
double payReward(Game& game, const LevelObj& level);

// The experience of one unit type of the roster.
int experienceFor(UnitType type, const Progression& progress, const LevelObj& level, const StatsObj& stats);

// Carries the heroes' deeds into their records. A win also spends the market's boosts and counts for the quests.
void closeAccounts(Progression& progress, const LevelObj& level, const StatsObj& stats);

// The parts of the silver chart that the castle, the taxes and the kills take. Each is padded, so that a small
// source still has room for its label.
std::array<double, 3> silverShares(const LevelObj& level);

} // namespace dunmarrow
