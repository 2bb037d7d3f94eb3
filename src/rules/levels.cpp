/*
 * Builds the campaign from the XML root in two passes. First readLevel turns each child of the
 * root into a level, reading its own attributes and then letting readElements sort its children by
 * element name. Once all tags are known, readLevels checks tags and parents and links each level
 * to the next. checkLevelBuildings is a separate step because it needs the game data, so both
 * files must be read before it is called.
 */
#include "rules/levels.hpp"

#include "engine/error.hpp"
#include "engine/xml.hpp"
#include "rules/entry_reader.hpp"
#include "rules/enum_names.hpp"
#include "rules/unit_catalogue.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace dunmarrow {
namespace {

// In the order of LevelCommand::Type, since enumByName casts the place of a name to the enum.
constexpr std::array<std::string_view, 3> kCommands{"shabbat", "silver_freeze", "destroy_all_houses"};
constexpr int kMaxLevel = 99;

std::string placeOf(std::string_view tag) {
    return fmt::format("{}: level \"{}\"", kLevelsFile, tag);
}

Gid readSide(const EntryReader& element) {
    // The limits keep the cast within the sides from player to animal; any other number throws.
    return static_cast<Gid>(element.whole("gid", _player_gid, _animal_gid));
}

// The id, once it is known to name one of the level's nodes.
std::string nodeId(const EntryReader& element, const xml_node& level, std::string id) {
    // Searches all children of the level's element rather than the nodes read so far, so a link or
    // a path may name a node that comes later in the file.
    const auto isThatNode = [&](const xml_node& child) {
        return child.name == "node" && child.find("id") && *child.find("id") == id;
    };
    if (std::ranges::none_of(level.child, isThatNode)) element.fail(fmt::format("unknown node \"{}\"", id));
    return id;
}

LevelNode readNode(const EntryReader& element, const xml_node& level) {
    LevelNode node{element.text("id"), element.number("x"), element.number("y"), {}};
    for (const std::string& id : element.list("neighbors"))
        node.neighbors.push_back(nodeId(element, level, id));
    return node;
}

EnemyPath readPath(const EntryReader& element, const xml_node& level) {
    // Both ends are required and must be nodes of this level.
    return {nodeId(element, level, element.text("start")), nodeId(element, level, element.text("stop"))};
}

LevelBuilding readBuilding(const EntryReader& element) {
    LevelBuilding building;
    building.type = element.text("type");
    building.gid = readSide(element);
    building.x = element.number("x");
    building.y = element.number("y");
    building.xscale = element.number("xscale", 1);
    building.gold = element.optionalNumber("gold");
    // Its presence is what counts: even towerdefense="0" sets it.
    building.towerdefense = element.has("towerdefense");
    building.goldtowin = element.optionalNumber("goldtowin");
    // Left unset when absent, which keeps "not given" apart from an explicit passive="0".
    if (element.has("passive")) building.passive = element.flag("passive");
    building.ondead = element.onDead();
    if (element.has("ondeadmsg")) {
        const std::vector<std::string> pair = element.list("ondeadmsg");
        if (pair.size() != 2) element.fail("\"ondeadmsg\" must be an avatar and a text key");
        building.ondeadmsg = LevelMessage{pair[0], pair[1]};
    }
    // objectOf checks the action and returns the id, which unit then looks up: "summon,skelet"
    // gives the type of "skelet".
    if (element.has("onrepairing")) building.onrepairing = element.unit(element.objectOf("onrepairing", "summon"));
    building.state = element.text("state", "");
    return building;
}

LevelUnit readUnit(const EntryReader& element) {
    LevelUnit unit;
    unit.type = element.unit(element.text("type"));
    unit.gid = readSide(element);
    unit.x = element.number("x");
    unit.y = element.number("y");
    unit.heroname = element.text("heroname", "");
    unit.stealth = element.flag("stealth");
    return unit;
}

LevelUnit readHero(const EntryReader& element) {
    // A hero is read as a unit first, so it needs a type, side and position as well as its own
    // level.
    LevelUnit hero = readUnit(element);
    if (unitData(hero.type).uid == 0) element.fail("an animal cannot be a hero");
    hero.hero = true;
    hero.lvl = element.whole("lvl", 1, kMaxLevel);
    hero.scale = element.optionalNumber("scale");
    return hero;
}

// Elements and commands of any other name are ignored.
void readElements(const EntryReader& reader, const xml_node& node, CampaignLevel& level) {
    for (const xml_node& child : node.child) {
        const EntryReader element = reader.child(child);
        if (child.name == "node") {
            level.nodes.push_back(readNode(element, node));
        } else if (child.name == "enemypath") {
            // A later element of the same name replaces the path read before it.
            level.enemypath = readPath(element, node);
        } else if (child.name == "enemypath2") {
            level.enemypath2 = readPath(element, node);
        } else if (child.name == "msg") {
            level.elements.emplace_back(LevelMessage{element.text("avatar"), element.text("txt")});
        } else if (child.name == "command") {
            // A command without a type throws, while one with an unknown type is skipped before
            // its silver is read.
            if (const auto type = enumByName<LevelCommand::Type>(kCommands, element.text("type")))
                level.elements.emplace_back(LevelCommand{*type, element.optionalNumber("set_silver")});
        } else if (child.name == "building") {
            level.elements.emplace_back(readBuilding(element));
        } else if (child.name == "unit") {
            level.elements.emplace_back(readUnit(element));
        } else if (child.name == "hero") {
            level.elements.emplace_back(readHero(element));
        } else if (child.name == "decor") {
            level.decors.push_back({element.text("type"), element.number("x"), element.number("y")});
        }
    }
}

CampaignLevel readLevel(const xml_node& node, int number) {
    CampaignLevel level;
    level.type = number;
    // Until the tag is known, errors can name the level by its number alone; the reader below
    // names it by tag.
    level.tag = EntryReader(node, fmt::format("{}: level {}", kLevelsFile, number)).text("tag");

    const EntryReader reader(node, placeOf(level.tag));
    level.x = reader.number("x");
    level.y = reader.number("y");
    level.ico = reader.text("ico", "");
    // Out-of-range numbers are pulled in, not refused, so that the cast fits an int: -5 becomes 0,
    // and 2.7 is cut to 2.
    level.xyid = static_cast<int>(std::clamp(reader.number("xyid", 0), 0.0, 1e9));
    level.parent = reader.text("parent", "");
    level.pathToNext = !reader.has("nowhere");

    level.lvl = reader.whole("lvl", 0, kMaxLevel);
    level.w = reader.number("w");
    if (level.w <= 0) reader.fail("\"w\" must be above 0");
    // The switches differ in their defaults. Animals are on when the attribute is absent, but off
    // for any value except "1"; undeads are off for "0" alone; the other three need a "1" to be
    // on.
    level.animals = reader.flag("animals", true);
    level.goblins = reader.flag("goblins");
    level.monsters = reader.flag("monsters");
    level.undeads = reader.text("undeads", "") != "0";
    level.elves = reader.flag("elves");
    readElements(reader, node, level);
    return level;
}

} // namespace

const CampaignLevel* findLevel(const Levels& levels, std::string_view tag) {
    const auto found = std::ranges::find(levels, tag, &CampaignLevel::tag);
    // The pointer leads into the levels, so it must not be kept while levels are added.
    return found == levels.end() ? nullptr : &*found;
}

Levels readLevels(const xml_node& root) {
    Levels levels;
    // The size before the push gives the number, so the first level is 1.
    for (const xml_node& node : root.child)
        levels.push_back(readLevel(node, static_cast<int>(levels.size()) + 1));

    // Waits until the list is complete, because a parent may stand later in the file and the
    // addresses compared below must not move.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        CampaignLevel& level = levels[i];
        // The first pass made one level for each child, so the same index fits both lists.
        const EntryReader reader(root.child[i], placeOf(level.tag));
        // findLevel returns the first match. With the tags "ford", "mill", "ford", the third level
        // finds the first one, and the differing address shows the repeat.
        if (findLevel(levels, level.tag) != &level) reader.fail("the tag is used twice");
        if (!level.parent.empty() && !findLevel(levels, level.parent))
            reader.fail(fmt::format("unknown parent \"{}\"", level.parent));
        // The last level has no follower, and the bound also keeps i + 1 inside the list.
        if (i + 1 < levels.size() && !reader.flag("nowhere")) level.next_map = levels[i + 1].tag;
    }
    return levels;
}

void checkLevelBuildings(const Levels& levels, const GameData& data) {
    for (const CampaignLevel& level : levels) {
        const auto require = [&](std::string_view type) {
            if (data.findBuilding(type)) return;
            throw DataError(fmt::format("{}: <building> \"{}\" is not in {}", placeOf(level.tag), type, kGameDataFile));
        };
        // These two are required even when a level does not list them among its elements.
        require("castle"); // the player's base stands on every field
        require("house");
        // get_if gives null for messages, commands and units, which are passed over.
        for (const LevelElement& element : level.elements)
            if (const auto* building = std::get_if<LevelBuilding>(&element)) require(building->type);
    }
}

} // namespace dunmarrow
