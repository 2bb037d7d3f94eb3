#pragma once

#include "rules/unit_type.hpp"

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>
#include <vector>

namespace dunmarrow {

// The record of one battle, which the profile keeps after a win.
struct LevelObj {
    std::string id; // the level's tag
    int diff = 0;
    int win = 0; // the difficulty, once the battle is won
    int ai_lvl = 0;
    double time = 0; // ms
    int kills = 0;
    int lost = 0;
    int destroyed = 0;
    int hired = 0;
    int casted = 0;
    int killsstrike = 0; // the most kills of one unit
    int unitmax = 0;     // the highest level that a unit rose to
    double silver_city = 0;
    double silver_kills = 0;
    double silver_taxes = 0;

    bool operator==(const LevelObj&) const = default;
};

// How one of the player's heroes came out of a battle.
struct HeroResult {
    UnitType _type{};
    double _xp = 0;
    int _lvl = 1;
    int _kills = 0;
    int _deads = 0;

    bool operator==(const HeroResult&) const = default;
};

// What else a battle tells the results screen.
struct StatsObj {
    std::vector<UnitType> kills_list; // one entry for each enemy killed
    std::vector<UnitType> lost_list;  // and for each of the player's units lost
    std::set<UnitType> super_list;    // the player's types that earned a star
    std::set<UnitType> summoned_list; // types that took the field, on any side
    std::set<UnitType> killer_list;   // types that killed, on any side
    std::set<UnitType> holyHired;
    bool shabbat = false;
    std::vector<HeroResult> my_heroes; // filled as the battle ends; not part of the JSON form

    bool operator==(const StatsObj&) const = default;
};

// Reading never throws: a missing or mistyped field keeps its default, numbers are held within sane bounds
// and unknown unit types are dropped.
void to_json(nlohmann::json& json, const LevelObj& level);
void from_json(const nlohmann::json& json, LevelObj& level);
void to_json(nlohmann::json& json, const StatsObj& stats);
void from_json(const nlohmann::json& json, StatsObj& stats);

} // namespace dunmarrow
