#pragma once

#include "rules/constants.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

inline constexpr std::string_view kPerksFile = "data/pellan_perks.txt";

// The values of a unit that perks and auras raise.
enum class Stat { s, dmg, exp, regen, armor, resist, dodge, magic_dmg, true_dmg, finisher, healing, destroyer };

// The stat's name in files, which is also its text key.
std::string statName(Stat stat);
std::optional<Stat> parseStat(std::string_view name);

struct PerkEffect {
    enum class Kind {
        aura,     // adds the value to the stat of every ally near the hero
        spell,    // teaches the spell
        multiply, // raises the stat by the value, in percent
        add,      // adds the value to the stat
        unknown,  // shown in the guild, ignored in battle
    };
    Kind kind = Kind::unknown;
    std::string key; // what stands before the colon; a text key
    Stat stat = Stat::dmg;
    std::string spell;
    double value = 0;
};

// What a hero may learn on gaining a level.
struct Perk {
    std::string id; // what hero records store; the key of its name and the name of its picture
    int uid = 0;    // its place in the table, from 1
    std::vector<int> lvls_arr;
    int min_lvl = 0;
    std::optional<int> class_; // a UnitClass; CLASS_NONE suits every hero, no value suits none
    std::vector<PerkEffect> arr;

    bool suits(UnitClass heroClass) const { return class_ == heroClass || class_ == CLASS_NONE; }
};

// In file order, which the heroes leaderboard depends on.
using PerkTable = std::vector<Perk>;

// Null when the table has no such perk.
const Perk* findPerk(const PerkTable& perks, std::string_view id);

// Reads the text of the perk file. Throws, naming the perk, when a level or a value is not a number.
PerkTable load_perks(std::string_view text);

} // namespace dunmarrow
