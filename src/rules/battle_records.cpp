/*
 * Turns the record of a battle and its statistics into JSON and back. Tables pair each key with a
 * member, and the writer and the reader walk the same tables, so the two directions agree. Unit
 * types are stored by their ids from the unit catalogue, not by their enum numbers. Reading passes
 * values through the stored-value helpers, with a fallback for what they reject.
 */
#include "rules/battle_records.hpp"

#include "engine/json.hpp"
#include "rules/stored_value.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {
namespace {

struct WholeField {
    const char* name;
    int LevelObj::*member;
    // The upper bound applies on reading only; to_json writes the member as it is.
    int most = kMaxStoredCount;
};

// A new whole-number field of LevelObj needs just a row here to be both saved and loaded. The
// names are keys in stored data, so renaming one loses the old values.
constexpr WholeField kWholeFields[] = {
    {"diff", &LevelObj::diff, kMaxDifficulty},
    {"win", &LevelObj::win, kMaxDifficulty},
    {"ai_lvl", &LevelObj::ai_lvl, kMaxStoredLevel},
    {"kills", &LevelObj::kills},
    {"lost", &LevelObj::lost},
    {"destroyed", &LevelObj::destroyed},
    {"hired", &LevelObj::hired},
    {"casted", &LevelObj::casted},
    {"killsstrike", &LevelObj::killsstrike},
    {"unitmax", &LevelObj::unitmax},
};

constexpr std::pair<const char*, double LevelObj::*> kRealFields[] = {
    {"time", &LevelObj::time},
    {"silver_city", &LevelObj::silver_city},
    {"silver_kills", &LevelObj::silver_kills},
    {"silver_taxes", &LevelObj::silver_taxes},
};

// Lists keep order and repeats, as one type can fall many times; the sets below are stored as
// objects with the ids for keys.
constexpr std::pair<const char*, std::vector<UnitType> StatsObj::*> kUnitLists[] = {
    {"kills_list", &StatsObj::kills_list},
    {"lost_list", &StatsObj::lost_list},
};

constexpr std::pair<const char*, std::set<UnitType> StatsObj::*> kUnitSets[] = {
    {"super_list", &StatsObj::super_list},
    {"summoned_list", &StatsObj::summoned_list},
    {"killer_list", &StatsObj::killer_list},
};

// The unit types that are keys of the object.
std::set<UnitType> unitKeys(const Json& object) {
    std::set<UnitType> types;
    for (const UnitData& unit : unitList())
        if (object.contains(unit.id)) types.insert(unit.type);
    return types;
}

} // namespace

void to_json(Json& json, const LevelObj& level) {
    json = {{"id", level.id}};
    for (const WholeField& field : kWholeFields)
        json[field.name] = level.*field.member;
    for (const auto& [name, member] : kRealFields)
        json[name] = plainNumber(level.*member);
}

void from_json(const Json& json, LevelObj& level) {
    level.id = storedText(storedField(json, "id")).value_or("");
    for (const WholeField& field : kWholeFields)
        level.*field.member = storedInt(storedField(json, field.name), 0, field.most).value_or(0);
    for (const auto& [name, member] : kRealFields) // the starting silver can be negative
        level.*member = storedNumber(storedField(json, name), -kMaxStoredCount).value_or(0);
}

void to_json(Json& json, const StatsObj& stats) {
    json = Json::object();
    for (const auto& [name, member] : kUnitLists) {
        json[name] = Json::array();
        for (UnitType type : stats.*member)
            json[name].push_back(unitData(type).id);
    }
    for (const auto& [name, member] : kUnitSets) {
        json[name] = Json::object();
        for (UnitType type : stats.*member)
            json[name][unitData(type).id] = true;
    }
    // These ids lie at the top level, beside the named fields, so a unit id must never equal one
    // of those names.
    for (UnitType type : stats.holyHired)
        json[unitData(type).id] = 1;
    if (stats.shabbat) json["shabbat"] = true;
}

void from_json(const Json& json, StatsObj& stats) {
    // Clears what the object held before, my_heroes included, so the lists do not grow on a second
    // read.
    stats = {};
    for (const auto& [name, member] : kUnitLists)
        for (const Json& entry : storedField(json, name))
            if (const auto type = storedUnit(entry)) (stats.*member).push_back(*type);
    for (const auto& [name, member] : kUnitSets)
        stats.*member = unitKeys(storedField(json, name));
    stats.holyHired = unitKeys(json);
    stats.shabbat = storedFlag(storedField(json, "shabbat")).value_or(false);
}

} // namespace dunmarrow
