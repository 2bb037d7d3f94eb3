/*
 * Writes units and buildings to JSON and lays such records over newly made ones. The lists of
 * fields are templates that take a visitor: Writer stores each field, Reader loads it, so both
 * directions share one name and one place to edit. Values that can be worked out again, or that
 * belong to the unit's type, are written beside them but not read back. On loading, the plain
 * fields come first and a unit's conditions last, because the saved stats already contain what
 * those conditions changed.
 */
#include "battle/field/combatant_record.hpp"

#include "battle/field/obj_building.hpp"
#include "battle/field/obj_unit.hpp"
#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "rules/stored_value.hpp"

namespace dunmarrow {

namespace {

constexpr double kHuge = kMaxStoredCount;
constexpr double kFar = 2000; // for a size or a reach
constexpr double kFarOnField = 20000;
constexpr Millis kLongTime = 600'000;
constexpr double kMostScale = 10;
constexpr int kMostLevel = 99'999;

// The two things that are done with the lists of fields below.
struct Writer {
    Json& record;

    // The two unnamed numbers are the reader's bounds. They are accepted here only so that one
    // call fits both visitors; what is written is not limited.
    void operator()(const char* name, double& value, double = 0, double = 0) const {
        record[name] = plainNumber(value);
    }
    void operator()(const char* name, int& value, int = 0, int = 0) const { record[name] = value; }
    void operator()(const char* name, bool& value) const { record[name] = value; }
};

struct Reader {
    const Json& record;

    // Without bounds in the list, a number may not go below 0, so a field that can be negative has
    // to say so there. When nothing usable is stored, the value the object was made with remains.
    void operator()(const char* name, double& value, double low = 0, double high = kHuge) const {
        value = storedNumber(storedField(record, name), low, high).value_or(value);
    }
    void operator()(const char* name, int& value, int low = 0, int high = kMaxStoredCount) const {
        value = storedInt(storedField(record, name), low, high).value_or(value);
    }
    void operator()(const char* name, bool& value) const {
        value = storedFlag(storedField(record, name)).value_or(value);
    }
};

// One line here both saves and restores a field; a field left out is lost on loading unless it is
// handled by hand elsewhere. The bounds matter only to the reader.
template <class Visit>
void weaponFields(Weapon& weapon, const Visit& field) {
    // May be negative, because a curse subtracts from it; strikeUnit takes such damage as 0.
    field("_dmg", weapon._dmg, -kHuge);
    field("_dr", weapon._dr, 0, kFar);
    field("_chain", weapon._chain, 1, 10);
    field("_magic_dmg", weapon._magic_dmg);
    field("_true_dmg", weapon._true_dmg);
    field("_finisher", weapon._finisher);
    field("_destroyer", weapon._destroyer);
    field("_dmg_crit_v", weapon._dmg_crit_v);
    field("_dmg_crit_c", weapon._dmg_crit_c, 0, 1);
    field("_dmg_crit_ani", weapon._dmg_crit_ani);
}

template <class Visit>
void warriorFields(objWarrior& warrior, const Visit& field) {
    weaponFields(warrior, field);
    field("_dead", warrior._dead);
    field("_col_r", warrior._col_r, 1, kFar);
    field("_h", warrior._h, 1, kFar);
    field("_r", warrior._r, 0, kFar);
    field("_hp_max", warrior._hp_max, 1);
    field("_hp", warrior._hp, -kHuge);
    field("_potions", warrior._potions, 0, kMaxStoredLevel);
    field("_armor", warrior._armor);
    field("_dodge", warrior._dodge);
    field("_resist", warrior._resist);
    // Negative values are kept as well, within ten minutes either way.
    field("_reload", warrior._reload, -kLongTime, kLongTime);
    field("_bspeed", warrior._bspeed, 0, 100);
    field("_passive", warrior._passive);
    field("_ulvl", warrior._ulvl, 0, kMaxStoredLevel);
    field("_money", warrior._money);
    field("_xp", warrior._xp);
    field("_kills", warrior._kills);
    field("_deads", warrior._deads);
}

template <class Visit>
void unitFields(objUnit& unit, const Visit& field) {
    // The bounds are a tenth and ten times. A scale of 0 can't come in, so a unit can't vanish or
    // turn over through its record.
    field("xScale", unit.xScale, 1 / kMostScale, kMostScale);
    field("yScale", unit.yScale, 1 / kMostScale, kMostScale);
    field("_ndx", unit._nd.x, -kFar, kFar);
    field("_ndy", unit._nd.y, -kFar, kFar);
    // The speed may be stored below 0, since slowing and curses subtract from it without a floor.
    field("_s", unit._s, -1, 1);
    field("_mp", unit._mp);
    field("_mp_max", unit._mp_max);
    field("_mp_reg", unit._mp_reg);
    field("_regen", unit._regen);
    field("_thorns", unit._thorns);
    // This count of poisons must be restored before the conditions, because resumeConditions
    // compares it with them to learn whether a poison was healed.
    field("_poison", unit._poison);
    // In seconds, unlike the times in milliseconds, so the bound is 600. The attack multiplies it
    // by 1000 and then stays within the longest time.
    field("_poison_power", unit._poison_power, 0, kLongTime / 1000);
    field("_vamp", unit._vamp);
    field("_healing", unit._healing);
    field("_aoe", unit._aoe);
    field("_dframe", unit._dframe);
    field("_repair", unit._repair);
    field("_auras_reload", unit._auras_reload, 0, AURA_TIMER);
    field("_lvl", unit._lvl, 1, kMostLevel);
    field("_xp_max", unit._xp_max, 1);
    field("_exp", unit._exp, 0, kMaxStoredLevel);
    field("_raged", unit._raged);
    field("_stealth_bol", unit._stealth_bol);
}

// Empty text leaves no key at all, which a reader sees as a missing value.
void writeText(Json& record, const char* name, const std::string& text) {
    if (!text.empty()) record[name] = text;
}

Json recordOf(const con_obj& con) {
    Json record{{"_act", nameOf(con._act)}, {"_ttl", plainNumber(con._ttl)}, {"_power", plainNumber(con._power)}};
    // Only a boost changes a stat of its choice, so only a boost stores which one and by how much.
    if (con._act == SpellKind::boost)
        record.update({{"_attr", "_" + statName(con._attr)}, {"_val", plainNumber(con._val)}});
    return record;
}

std::vector<con_obj> storedConditions(const Json& list) {
    std::vector<con_obj> cons;
    for (const Json& record : list) {
        // A name that is missing or not text is looked up as empty text, so the entry still gets a
        // kind.
        con_obj con{._act = spellKindNamed(storedText(storedField(record, "_act")).value_or(""))};
        const Reader field{record};
        field("_ttl", con._ttl, 0, kLongTime);
        field("_power", con._power);
        field("_val", con._val);
        const std::string attr = storedText(storedField(record, "_attr")).value_or("");
        // The stored name has an underscore in front, which is cut off before the lookup; a name
        // without one is not accepted.
        const auto stat = attr.starts_with('_') ? parseStat(attr.substr(1)) : std::nullopt;
        con._attr = stat.value_or(con._attr);
        // A boost without a known stat is dropped, or its end would take the value from a stat it
        // never raised. Other kinds need no stat and are kept.
        if (stat || con._act != SpellKind::boost) cons.push_back(con);
    }
    return cons;
}

// The warrior is not const only because the visitors take references that the reader writes to.
// The counts such as _frozen and _slow are not read back: resumeConditions counts them again from
// _cons. _base_bol is a default that the record of a unit replaces.
Json warriorRecord(objWarrior& warrior) {
    Json record{{"_gid", warrior._gid},
                {"x", plainNumber(std::floor(warrior.x))},
                {"y", plainNumber(std::floor(warrior.y))},
                {"_dmg_type", warrior._dmg_type},
                {"_dmg_crit", warrior._dmg_crit_c > 0},
                {"_rr", plainNumber(squared(warrior._r))},
                {"_regenup", warrior._regenup},
                {"_bless", warrior._bless},
                {"_curse", warrior._curse},
                {"_frozen", warrior._frozen},
                {"_poison", warrior._poison},
                {"_rush", warrior._rush},
                {"_slow", warrior._slow},
                {"_shield", warrior._shield},
                {"_cons", Json::array()},
                {"_base_bol", false},
                {"_ondead_bol", warrior._ondead_arr.has_value()}};
    warriorFields(warrior, Writer{record});
    writeText(record, "_bart", warrior._bart);
    writeText(record, "_dmg_cast_self", warrior._dmg_cast_self);
    writeText(record, "_dmg_cast_tar", warrior._dmg_cast_tar);
    for (const con_obj& con : warrior._cons)
        record["_cons"].push_back(recordOf(con));
    // The text is stored as its pieces between commas, and applyWarriorRecord joins two such
    // pieces again.
    if (warrior._ondead_arr) record["_ondead_arr"] = string_split(onDeadText(*warrior._ondead_arr), ",");
    return record;
}

void applyWarriorRecord(const Json& record, objWarrior& warrior) {
    warriorFields(warrior, Reader{record});
    // Zero must stay zero, because it marks a fighter that strikes instead of shooting; 0.4
    // becomes 1.
    if (warrior._bspeed > 0) warrior._bspeed = std::max(warrior._bspeed, 1.0); // or its bullets would hang for ever
    // The bounds are the first and last damage types, so the cast can't make a value outside them.
    if (const auto type = storedInt(storedField(record, "_dmg_type"), DAMAGE_TYPE_PHYSIC, DAMAGE_TYPE_TRUE))
        warrior._dmg_type = static_cast<DamageType>(*type);

    const Json& onDead = storedField(record, "_ondead_arr");
    // An absent flag is not equal to false, so only a stored false clears the effect. Otherwise a
    // list of exactly two pieces replaces it, and anything else leaves what the object was made
    // with.
    if (storedFlag(storedField(record, "_ondead_bol")) == false)
        warrior._ondead_arr.reset();
    else if (onDead.is_array() && onDead.size() == 2)
        warrior._ondead_arr =
            parseOnDead(storedText(onDead[0]).value_or("") + "," + storedText(onDead[1]).value_or(""));
}

std::optional<HomePost> storedPost(const Json& record) {
    const auto x = storedNumber(storedField(record, "x"), -kFarOnField, kFarOnField);
    const auto y = storedNumber(storedField(record, "y"), -kFarOnField, kFarOnField);
    const auto r = storedNumber(storedField(record, "r"), 0, kFarOnField);
    // A post needs all three numbers; with one missing it counts as no post, rather than one at a
    // wrong place.
    if (!x || !y || !r) return std::nullopt;
    return HomePost{{*x, *y}, *r};
}

} // namespace

Json recordOf(objUnit& unit) {
    const UnitData& data = unit.unit_data;
    Json record = warriorRecord(unit);
    unitFields(unit, Writer{record});
    // This must follow warriorRecord, since update replaces keys that are already there, among
    // them _base_bol.
    record.update({{"_type", data.id},
                   {"_utype", "unit"},
                   {"mtype", "realunit"},
                   {"_hero", unit._hero},
                   {"_dir", nameOf(unit._dir)},
                   {"_col_rr", plainNumber(squared(unit._col_r))},
                   {"_holy", data._holy},
                   {"_undead", data._undead},
                   {"_giant", data._giant},
                   {"_taxman", data._taxman},
                   {"_rush_bol", data._rush},
                   {"_auras_bol", !unit._auras.empty()},
                   {"_base_bol", unit._base_p.has_value()}});
    writeText(record, "_act", std::string(nameOf(unit._act)));
    writeText(record, "_name", unit._name);
    writeText(record, "_dmg_cast_self_ex", data.dmg_cast_self_ex);
    if (unit._hero) record["_uid"] = data.uid;
    if (unit._my_hero) record["_my_hero"] = true;
    if (const auto& post = unit._base_p)
        record["_base_p"] = {
            {"x", plainNumber(post->at.x)}, {"y", plainNumber(post->at.y)}, {"r", plainNumber(post->r)}};
    return record;
}

Json recordOf(objBuilding& building) {
    Json record = warriorRecord(building);
    record.update({{"_type", building.entry.type},
                   {"_utype", "bld"},
                   {"xScale", plainNumber(building.xScale)},
                   {"yScale", plainNumber(building.yScale)},
                   {"_tscale", plainNumber(building.xScale)},
                   {"_active", !building._passive},
                   {"_dmg_bol", building.entry.tower.has_value()},
                   {"_tax_bol", building.yieldsTax()},
                   {"_tax_reg", plainNumber(building.entry.taxreg)},
                   {"_tax_max", plainNumber(building.entry.taxmax)},
                   {"_taxing", building._taxing}});
    if (const auto& tower = building.entry.tower) record["_reload_max"] = plainNumber(tower->reload);
    if (const auto& message = building._ondeadmsg) record["_ondeadmsg"] = message->avatar + "," + message->txt;
    if (building.towerdefense) record["towerdefense"] = true;
    // The price is written only for a building that asks for one, and its presence is what makes
    // applyRecord ask again.
    if (building.goldtowin)
        record.update(
            {{"goldtowin", plainNumber(*building.goldtowin)}, {"goldtowin_max", plainNumber(building.goldtowin_max)}});
    return record;
}

void applyRecord(const Json& record, objUnit& unit) {
    applyWarriorRecord(record, unit);
    unitFields(unit, Reader{record});
    // Unlike the other values, a missing name clears the one the unit was made with.
    unit._name = storedText(storedField(record, "_name")).value_or("");
    unit._dir = sideNamed(storedText(storedField(record, "_dir")).value_or("")).value_or(unit._dir);
    // A post that can't be read leaves the unit with the one it already has.
    if (const auto post = storedPost(storedField(record, "_base_p"))) unit._base_p = post;
    unit.resumeConditions(storedConditions(storedField(record, "_cons")));
}

void applyRecord(const Json& record, objBuilding& building) {
    applyWarriorRecord(record, building);
    if (const auto remaining = storedNumber(storedField(record, "goldtowin"), -kHuge))
        building.askForSilver(*remaining, storedNumber(storedField(record, "goldtowin_max")).value_or(*remaining));
}

} // namespace dunmarrow
