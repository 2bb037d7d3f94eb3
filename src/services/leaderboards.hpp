#pragma once

#include "rules/content.hpp"
#include "rules/profile.hpp"

#include <cstdint>

namespace dunmarrow {

struct BuildSwitches;
struct NetworkIds;

enum Board { TABLE_ID_SCORES, TABLE_ID_HEROES, TABLE_ID_BESTY, TABLE_ID_ROOSETER, TABLE_ID_GOLD, TABLE_ID_MEDALS };

// The Android game network's ids for this build's publisher.
const NetworkIds& androidNetworkIds(const BuildSwitches& switches);

// The board's id on this build's game network; nothing on builds without one.
std::optional<std::string> boardId(const BuildSwitches& switches, Board board);

// Some boards carry several values in the decimal digits of one score.

// The perk mask, then two digits of level, one of noise and two of the unit's uid.
std::int64_t packHero(const HeroObj& hero, const PerkTable& perks, int noiseDigit);

struct PackedHero {
    int uid;
    int lvl;
};
// Nothing for a score of fewer than four digits.
std::optional<PackedHero> unpackHero(std::int64_t score);

// Two digits of uid for each type, as many types as a score holds.
std::int64_t packRoster(const std::vector<UnitType>& roster);

// How many levels were last won at difficulty 3, at 2 or more, and at all.
std::int64_t packMedals(const Profile& profile, const Levels& maps);

// The digits of a player id as one number, the last 18 when there are more; nothing when it has none.
std::optional<std::int64_t> numericId(std::string_view playerId);

} // namespace dunmarrow
