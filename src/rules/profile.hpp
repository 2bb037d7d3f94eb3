#pragma once

#include "rules/battle_records.hpp"
#include "rules/constants.hpp"

#include <array>
#include <map>
#include <optional>

namespace dunmarrow {

template <class Value>
using ById = std::map<std::string, Value, std::less<>>;

// Fields of a stored record that this version does not know, as JSON texts by name. They are written back
// as they came.
using ForeignFields = ById<std::string>;

// One of the player's heroes.
struct HeroObj {
    int id = 0; // the uid of its unit type
    double xp = 0;
    int lvl = 1;
    int mishs = 0; // battles won
    int kills = 0;
    int deads = 0;
    std::vector<std::string> perks; // in the order bought
    ForeignFields foreign;

    bool operator==(const HeroObj&) const = default;
};

// The latest win of a level, with its history. While the level is not won, every field but diff is 0.
struct LevelRecord : LevelObj {
    int max_win = 0;
    int wins1 = 0;
    int wins2 = 0;
    int wins3 = 0;
    int scores = 0;
    ForeignFields foreign;

    bool operator==(const LevelRecord&) const = default;
};

// Everything the player owns and has achieved. Progression owns the one that is played and holds the rules
// that change it; the plain flags and dates are written directly by the screens that own them.
struct Profile {
    double money = 0;   // gold; rewards at higher difficulties leave halves
    ById<double> items; // levels of unit types, buildings, equipment and spells; counters; tutorial flags
    ById<int> xps;      // experience of unit types
    std::array<std::optional<UnitType>, kRosterSlots> slots{};
    std::optional<int> slots_max;
    ById<LevelRecord> levels; // by tag

    // Heroes, by the uids of their unit types; 0 is nobody.
    int _hero_selected = 1; // the slot that the next choice fills
    int hero_id = 0;        // the one chosen last
    int hero_id1 = 0;
    int hero_id2 = 0;
    std::map<int, HeroObj> heroes;

    // Days of the month; 0 is never.
    int rewards_date = 0;
    int dailypayment = 0;
    int firstwinofdaydate = 0;
    ById<int> rewards; // daily quest points

    std::string friend_uid; // the best friend's player id
    std::string playerName;
    bool google_ok = false; // has signed in before
    bool noads = false;
    std::vector<int> unlockAchievments = std::vector<int>(kAchievementCount); // 0 or 1, achievement 1 first

    bool rated = false; // the rating prompt was answered in this version
    bool joystick_activated = false;
    bool options_high = true; // as last saved or loaded; the live switch is in BuildSwitches

    // The ability tree and its shop.
    ById<int> skills_obj;
    bool storeSkillsExtra = false;
    bool weaponBomb = false;
    bool weaponFreeze = false;
    bool weaponRegen = false;

    ForeignFields foreign;

    bool operator==(const Profile&) const = default;
};

// A new player's profile.
Profile login_ini();

} // namespace dunmarrow
