#pragma once

#include <array>
#include <string_view>

namespace dunmarrow {

// The numbers of these enums are stored in files and build text keys, so they never change.

enum DamageType {
    DAMAGE_TYPE_PHYSIC = 1, // reduced by armour
    DAMAGE_TYPE_MAGIC = 2,  // reduced by resistance
    DAMAGE_TYPE_TRUE = 3,   // ignores both
};

enum Alignment { ALIGN_GOOD = 1, ALIGN_EVIL = 2, ALIGN_NEIT = 3 };

enum UnitClass { CLASS_NONE = 0, CLASS_WARRIOR = 1, CLASS_RANGER = 2, CLASS_WIZARD = 3, CLASS_HEALER = 5 };

// The side of a battle object.
enum Gid { _player_gid = 0, _enemy_gid = 1, _animal_gid = 2 };

enum class Achievement {
    RatCatcher = 1,
    FirstBlood = 2,
    Archmage = 3,
    Marksman = 4,
    Mayor = 5,
    Stronghold = 6,
    Captain = 7,
    General = 8,
    Legend = 9,
    Butcher = 10,
    ThreeHundred = 11,
    HolyKnight = 12,
    DarkKnight = 13,
    GiantSlayer = 14,
    Warlord = 15,
    Rich = 16,
    Handyman = 17,
    WhiteKnight = 18,
    Blacksmith = 19,
    OneHeroArmy = 20,
    DeadlyPoison = 21,
    AlwaysSecond = 22,
    MyPrecious = 23,
    DevilInside = 24,
};
inline constexpr int kAchievementCount = 24;

// The daily quests. The wins by difficulty are counted too, though nothing pays for them.
enum class Quest { win, market_used, city_builder, hero_level_up, win1, win2, win3 };

// The quest's key in the profile, which is also the key of its name and the name of its picture.
constexpr std::string_view questKey(Quest quest) {
    constexpr std::array keys{"win", "market_used", "city_builder", "hero_level_up", "win1", "win2", "win3"};
    return keys.at(static_cast<std::size_t>(quest));
}

inline constexpr int kQuestClaimed = -1; // a quest's points once today's reward is taken
inline constexpr int kQuestGold = 400;

// Battle.
inline constexpr int UNITS_SUPER_LVL = 3; // the battle level that brings a unit its star
inline constexpr int AURA_TIMER = 9000;   // ms that an aura lasts, and between its pulses
inline constexpr int AURA_RANGE = 200;
inline constexpr int attack_reload_delay = 1000; // ms
inline constexpr int repair_reload_delay = 900;  // ms
inline constexpr int kMaxDifficulty = 3;

// Experience of a unit in battle.
inline constexpr int XP_PER_CAST = 2; // for each target
inline constexpr int XP_PER_TAX = 5;

// Experience of a unit type after a battle.
inline constexpr int XP_PER_MISH = 7; // times the difficulty
inline constexpr int XP_PER_KILLS = 4;
inline constexpr int XP_PER_SUMMON = 3;
inline constexpr int XP_PER_SUPER = 5;

// The kingdom.
inline constexpr int kRosterSlots = 10; // slots that the profile keeps, numbered from 1
inline constexpr int kHeroSlots = 2;
inline constexpr int kMaxBuildingLevel = 3;
inline constexpr int kStoryPages = 8;
inline constexpr int kBoughtHeroLevel = 7; // the level of a unit type that was bought as a hero

// The market's goods, which last until the next won battle.
inline constexpr std::array<std::string_view, 6> kBattleBoosts{"potions",        "marketday", "boost_magic",
                                                               "protectionring", "xp_boost",  "silver_pack"};

} // namespace dunmarrow
