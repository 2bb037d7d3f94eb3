/*
 * Builds the game's tables from the XML root. readGameData pairs each section name with a row
 * reader, and readSection runs that reader over the section's children, handing it an EntryReader
 * that knows the place for error messages. The first bad value throws out of readGameData, so no
 * half-filled table is returned. Look-ups by type share findByType, a linear search that also
 * drops repeated types while a section loads.
 */
#include "rules/game_data.hpp"

#include "engine/strings.hpp"
#include "engine/xml.hpp"
#include "rules/entry_reader.hpp"
#include "rules/enum_names.hpp"
#include "rules/unit_catalogue.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace dunmarrow {
namespace {

// In the order of OnDead::Action: the place of a name here becomes the enum value.
constexpr std::array<std::string_view, 3> kOnDeadActions{"summon", "summonsuper", "summonmass"};
constexpr std::string_view kSceneryHp = "666";
// With both limits reached, priceAfter gives 1,000,000 + 1,000,000 * 40 * 40 = 1,601,000,000,
// still below the 2,147,483,647 of a 32-bit int.
constexpr int kMaxPrice = 1'000'000;
constexpr int kMaxLevel = 40; // with kMaxPrice, keeps every price within an int
constexpr int kMaxTargets = 1000;
constexpr int kMaxGridPlace = 100;

template <class Entry>
const Entry* findByType(const std::vector<Entry>& entries, std::string_view type) {
    // The pointer leads into the vector, so it must not be kept while entries are added.
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? nullptr : &*found;
}

SpellValues readSpellValues(const EntryReader& entry, std::string_view attribute) {
    if (!entry.has(attribute)) return {};
    std::vector<double> numbers;
    const std::vector<std::string> pieces = entry.list(attribute);
    for (const std::string& piece : pieces)
        if (const auto number = parseNumber(piece)) numbers.push_back(*number);
    // Both counts matter: "1,2,x,3,4" has four numbers but five pieces, and "1,2,x,3" has four
    // pieces but three numbers.
    if (pieces.size() != 4 || numbers.size() != 4) entry.fail(fmt::format("\"{}\" must be four numbers", attribute));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

ItemEntry readItem(const EntryReader& entry, const xml_node&) {
    ItemEntry item;
    item.type = entry.text("type");
    // The defaults of ItemEntry serve as fallbacks, so an item without a cost gets 200.
    item.cost = entry.whole("cost", 0, kMaxPrice, item.cost);
    item.max = entry.whole("max", 0, kMaxLevel, item.max);
    if (entry.has("cast")) {
        item.cast = entry.whole("cast", 0, kMaxPrice);
        if (!entry.has("action")) entry.fail("a spell needs an \"action\"");
    }
    item.action = readSpellValues(entry, "action");
    item.actionlvl = readSpellValues(entry, "actionlvl");
    // Copied from action, so it must follow the line that reads it.
    item.range = item.action.range;
    item.tar = entry.flag("tar");
    item.tarsmin = entry.whole("tarsmin", 1, kMaxTargets, item.tarsmin);
    item.lvl = entry.whole("lvl", 0, kMaxLevel, item.lvl);
    return item;
}

CityEntry readCityBuilding(const EntryReader& entry, const xml_node&) {
    CityEntry building;
    building.type = entry.text("type");
    building.x = entry.number("x");
    building.y = entry.number("y");
    building.cost = entry.whole("cost", 0, kMaxPrice);
    // An unknown unit id throws here, while item ids are taken as written.
    for (const std::string& id : entry.list("units"))
        building.units.push_back(entry.unit(id));
    building.items = entry.list("items");
    if (entry.has("onBuild")) building.onBuild = entry.objectOf("onBuild", "add_lvl");
    building.lvlmax = entry.whole("lvlmax", 1, kMaxLevel, building.lvlmax);
    // Read as a number, so text that is none throws, where flag would count it as false.
    building.onetime = entry.number("onetime", 0) == 1;
    return building;
}

// Runs once "dmg" is known to be there; "range" and "reload" are then required too. The limits on
// "dmgtype" keep the cast between the physic and true damage types.
TowerStats readTower(const EntryReader& entry) {
    return {.dmg = entry.number("dmg"),
            .dmgtype = static_cast<DamageType>(
                entry.whole("dmgtype", DAMAGE_TYPE_PHYSIC, DAMAGE_TYPE_TRUE, DAMAGE_TYPE_PHYSIC)),
            .dr = entry.number("dr", 0),
            .range = entry.number("range"),
            .reload = entry.number("reload"),
            .bspeed = entry.number("bspeed", 0),
            .casttar = entry.text("casttar", ""),
            .castself = entry.text("castself", "")};
}

BuildingEntry readBuilding(const EntryReader& entry, const xml_node& node) {
    BuildingEntry building;
    building.type = entry.text("type");
    building.hp = entry.number("hp");
    if (building.hp <= 0) entry.fail("\"hp\" must be above 0");
    // Compares the text, not the number, so "666.0" is not scenery.
    building.scenery = entry.text("hp") == kSceneryHp;
    building.colr = entry.number("colr");
    building.fx = entry.number("fx", 0);
    building.fy = entry.number("fy", 0);
    building.bg = entry.flag("bg");
    if (entry.has("dmg")) building.tower = readTower(entry);
    // Needs the tower read first, since having one decides the fallback.
    building.passive = entry.flag("passive", building.tower.has_value());
    building.ondead = entry.onDead();
    // One without the other is ignored, and both stay 0.
    if (entry.has("taxreg") && entry.has("taxmax")) {
        building.taxreg = entry.number("taxreg");
        building.taxmax = entry.number("taxmax");
    }
    // Each child counts as a state, whatever its element is called.
    for (const xml_node& child : node.child) {
        const EntryReader state = entry.child(child);
        building.states.push_back(
            {state.text("type"), state.text("val"), state.number("fx", 0), state.number("fy", 0)});
    }
    return building;
}

DecorEntry readDecor(const EntryReader& entry, const xml_node&) {
    return {entry.text("type"), entry.flag("bg")};
}

SkillEntry readSkill(const EntryReader& entry, const xml_node&) {
    return {.type = entry.text("type"),
            .x = entry.whole("x", 0, kMaxGridPlace),
            .y = entry.whole("y", 0, kMaxGridPlace),
            .target = entry.text("target", ""),
            .stuff = entry.text("stuff", ""),
            .max = entry.whole("max", 1, kMaxLevel),
            .parent = entry.list("parent")};
}

enum class Section { required, optional };

// A missing optional section gives an empty table. Each entry is read in full before its type is
// looked up, so a bad value throws even in a repeated entry that would be dropped.
template <class Entry>
std::vector<Entry> readSection(const xml_node& root, std::string_view name, Section need,
                               Entry (*readEntry)(const EntryReader&, const xml_node&)) {
    const EntryReader file(root, std::string(kGameDataFile));
    const xml_node* section = get_xml_by_cname(root, name);
    if (!section && need == Section::required) file.fail(fmt::format("<{}> is missing", name));
    if (!section) return {};

    std::vector<Entry> entries;
    for (const xml_node& node : section->child) {
        Entry entry = readEntry(file.child(*section).child(node), node);
        if (!findByType(entries, entry.type)) entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

SpellValues ItemEntry::valuesAt(int level) const {
    // Level 1 takes no steps, and anything lower counts as level 1. With a power of 10 and 5 more
    // for each level, level 3 gives 10 + 5 * 2 = 20.
    const int steps = std::max(level - 1, 0);
    return {action.range + actionlvl.range * steps, action.targets + actionlvl.targets * steps,
            action.power + actionlvl.power * steps, action.seconds + actionlvl.seconds * steps};
}

// Gives null instead of throwing for a wrong number of parts, an unknown action or an unknown
// unit; EntryReader::onDead turns that into an error.
std::optional<OnDead> parseOnDead(std::string_view text) {
    const std::vector<std::string> pair = string_split(text, ",");
    if (pair.size() != 2) return std::nullopt;
    const auto action = enumByName<OnDead::Action>(kOnDeadActions, pair[0]);
    const UnitData* unit = findUnit(pair[1]);
    if (!action || !unit) return std::nullopt;
    return OnDead{*action, unit->type};
}

std::string onDeadText(const OnDead& onDead) {
    return fmt::format("{},{}", enumName(kOnDeadActions, onDead.action), unitData(onDead.type).id);
}

const BuildingState* BuildingEntry::findState(std::string_view state) const {
    return findByType(states, state);
}

const ItemEntry* GameData::get_xml_item(std::string_view type) const {
    return findByType(items, type);
}

const CityEntry* GameData::findCityBuilding(std::string_view type) const {
    return findByType(city, type);
}

const BuildingEntry* GameData::findBuilding(std::string_view type) const {
    return findByType(buildings, type);
}

bool GameData::decorLiesUnderUnits(std::string_view type) const {
    const DecorEntry* decor = findByType(decors, type);
    // An unknown type gives false.
    return decor && decor->bg;
}

GameData readGameData(const xml_node& root) {
    return {.items = readSection(root, "items", Section::required, readItem),
            .city = readSection(root, "city", Section::required, readCityBuilding),
            .buildings = readSection(root, "buildings", Section::required, readBuilding),
            .decors = readSection(root, "decors", Section::optional, readDecor),
            .skills = readSection(root, "skills", Section::optional, readSkill)};
}

} // namespace dunmarrow
