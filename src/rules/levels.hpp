#pragma once

#include "rules/game_data.hpp"

#include <variant>

namespace dunmarrow {

inline constexpr std::string_view kLevelsFile = "data/maps.xml";

// A waypoint. A link is one-way unless the other node lists it too.
struct LevelNode {
    std::string id;
    double x = 0;
    double y = 0;
    std::vector<std::string> neighbors;
};

// A line of the advisor.
struct LevelMessage {
    std::string avatar;
    std::string txt; // a text key
};

struct LevelCommand {
    enum class Type { shabbat, silver_freeze, destroy_all_houses };
    Type type = Type::shabbat;
    std::optional<double> set_silver;
};

struct LevelBuilding {
    std::string type;
    Gid gid = _enemy_gid;
    double x = 0;
    double y = 0;
    double xscale = 1;
    std::optional<double> gold; // silver paid when it falls
    bool towerdefense = false;
    std::optional<double> goldtowin; // silver that must be carried to it
    std::optional<bool> passive;
    std::optional<OnDead> ondead;
    std::optional<LevelMessage> ondeadmsg;
    std::optional<UnitType> onrepairing; // the enemy that its repair stirs up
    std::string state;                   // not empty: it starts as a ruin in this animation state
};

// A unit or a hero that stands on the field from the start.
struct LevelUnit {
    UnitType type{};
    Gid gid = _enemy_gid;
    double x = 0;
    double y = 0;
    std::string heroname; // may be empty
    bool stealth = false;
    bool hero = false;
    int lvl = 1;                 // heroes only
    std::optional<double> scale; // heroes only
};

struct LevelDecor {
    std::string type;
    double x = 0;
    double y = 0;
};

// An enemy route, by node ids.
struct EnemyPath {
    std::string start;
    std::string stop;
};

// The elements whose order in the file matters.
using LevelElement = std::variant<LevelMessage, LevelCommand, LevelBuilding, LevelUnit>;

// One level: its place on the campaign map and its battle field.
struct CampaignLevel {
    std::string tag; // keys its record in the profile, and its name
    int type = 0;    // its place in the file, from 1

    double x = 0; // as written: the map adds its own offset
    double y = 0;
    std::string ico;
    int xyid = 0;
    std::string parent;     // a level whose win also opens this one, or empty
    bool pathToNext = true; // false with any "nowhere" attribute
    std::string next_map;   // the following level's tag; empty for the last level and with nowhere="1"

    int lvl = 0;
    double w = 0;
    bool animals = true;
    bool goblins = false;
    bool monsters = false;
    bool undeads = true;
    bool elves = false;

    std::vector<LevelNode> nodes;
    std::optional<EnemyPath> enemypath;
    std::optional<EnemyPath> enemypath2;
    std::vector<LevelElement> elements;
    std::vector<LevelDecor> decors;
};

// The campaign, in order.
using Levels = std::vector<CampaignLevel>;

// Null when no level has the tag.
const CampaignLevel* findLevel(const Levels& levels, std::string_view tag);

// Throws, naming the level and the element, when one lacks a required value or names an unknown unit, node or level.
Levels readLevels(const xml_node& root);

// Throws likewise when a level places a building that the game data lacks.
void checkLevelBuildings(const Levels& levels, const GameData& data);

} // namespace dunmarrow
