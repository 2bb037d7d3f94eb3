#pragma once

#include "rules/unit_type.hpp"

#include <optional>
#include <string>
#include <variant>

namespace dunmarrow {

// The things that the info panel can describe.

struct LevelInfo {
    std::string tag;
    std::string map_name;
};

struct SpellInfo {
    std::string id;
};

struct UnitInfo {
    UnitType type{};
    std::optional<int> count; // in battle: the player's living units of the type
};

struct HeroInfo {
    UnitType type{};
    int hero_lvl = 1;
};

// A unit or a hero on the field, with its live values.
struct RealUnitInfo {
    UnitType _type{};
    std::string _name; // may be empty
    int _lvl = 1;
    bool _hero = false;
    int _kills = 0;
    double _money = 0; // that a tax collector carries
    double _dmg = 0;
    double _magic_dmg = 0;
    double _true_dmg = 0;
    double _hp_max = 0;
    double _armor = 0;
    double _resist = 0;
    double _dodge = 0;
    std::optional<int> count;
};

using InfoSubject = std::variant<LevelInfo, SpellInfo, UnitInfo, HeroInfo, RealUnitInfo>;

} // namespace dunmarrow
