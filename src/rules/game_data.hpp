#pragma once

#include "rules/constants.hpp"
#include "rules/unit_type.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

struct xml_node;

inline constexpr std::string_view kGameDataFile = "data/data.xml";

struct SpellValues {
    double range = 0;
    double targets = 0; // a fraction counts as one more
    double power = 0;
    double seconds = 0;
};

// Equipment, a battle boost or a spell. Its type is the key of its level in the profile.
struct ItemEntry {
    std::string type;
    int cost = 200;
    int max = 4;

    std::optional<int> cast; // spells only: the price of a cast, in the player's silver or a unit's mana
    SpellValues action;      // at level 1
    SpellValues actionlvl;   // added for each further level
    bool tar = false;        // works on the caster's own side
    int tarsmin = 1;         // the targets that a unit must find before it casts
    int lvl = 0;             // the spell's tier
    double range = 0;        // the reach at level 1

    SpellValues valuesAt(int level) const;
    // Gold for the next level, with this many owned.
    int priceAfter(int level) const { return cost + cost * level * level; }
};

// A building of the city. Its type is the key of its level in the profile.
struct CityEntry {
    std::string type;
    double x = 0; // on the overview's grid
    double y = 0;
    int cost = 0;
    std::vector<UnitType> units;
    std::vector<std::string> items;
    std::string onBuild; // the item or unit type that building it unlocks, or empty
    int lvlmax = kMaxBuildingLevel;
    bool onetime = false;
};

// What comes out of a destroyed building or a dead boss.
struct OnDead {
    enum class Action { summon, summonsuper, summonmass };
    Action action = Action::summon;
    UnitType type{};
};
// From and to the form "summon,skelet".
std::optional<OnDead> parseOnDead(std::string_view text);
std::string onDeadText(const OnDead& onDead);

// One animation state of a battle building: "idle", "on", "off", "building" or one that a level names.
struct BuildingState {
    std::string type;
    std::string val; // the effect animation
    double fx = 0;
    double fy = 0;
};

// The weapon of a building that shoots.
struct TowerStats {
    double dmg = 0;
    DamageType dmgtype = DAMAGE_TYPE_PHYSIC;
    double dr = 0; // splash radius
    double range = 0;
    double reload = 0;    // ms
    double bspeed = 0;    // 0: the hit lands at once
    std::string casttar;  // effects on the target
    std::string castself; // and on the tower, or empty
};

// A building of the battle field.
struct BuildingEntry {
    std::string type;
    double hp = 0;
    bool scenery = false; // written as hp="666": drawn, but never hit, acted on or counted
    double colr = 0;
    double fx = 0; // where its still picture stands
    double fy = 0;
    bool bg = false; // lies under the units
    std::optional<TowerStats> tower;
    bool passive = false; // sends no units; a tower is passive unless the file says otherwise
    std::optional<OnDead> ondead;
    double taxreg = 0; // both 0 unless the file gives both
    double taxmax = 0;
    std::vector<BuildingState> states;

    const BuildingState* findState(std::string_view state) const;
};

struct DecorEntry {
    std::string type;
    bool bg = false;
};

// A skill of the ability tree.
struct SkillEntry {
    std::string type;
    int x = 0;
    int y = 0;
    std::string target;
    std::string stuff;
    int max = 1;
    std::vector<std::string> parent; // any one of these opens it; empty for a root
};

// The tables that designers tune, each in file order. Look-ups give the first entry of a type, or null.
struct GameData {
    std::vector<ItemEntry> items;
    std::vector<CityEntry> city;
    std::vector<BuildingEntry> buildings;
    std::vector<DecorEntry> decors;
    std::vector<SkillEntry> skills;

    const ItemEntry* get_xml_item(std::string_view type) const;
    const CityEntry* findCityBuilding(std::string_view type) const;
    const BuildingEntry* findBuilding(std::string_view type) const;
    bool decorLiesUnderUnits(std::string_view type) const;
};

// Throws, naming the file and the entry, when a value is missing or makes no sense.
GameData readGameData(const xml_node& root);

} // namespace dunmarrow
