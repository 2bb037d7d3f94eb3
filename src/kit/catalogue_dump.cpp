/*
 * Writes the unit catalogue as one XML string, with an element for each unit in the order of
 * unitList(). Small lambdas append the columns to a line: text() and number() write even empty or
 * zero values, while textIfAny() and flag() leave a column out when there is nothing to tell. A
 * reader must therefore take a missing column as unset.
 */
#include "kit/catalogue_dump.hpp"

#include "engine/strings.hpp"
#include "rules/unit_catalogue.hpp"

#include <fmt/format.h>

namespace dunmarrow {

namespace {

std::string unitLine(const UnitData& unit) {
    std::string line = "<unit ";
    const auto text = [&](std::string_view column, std::string_view value) {
        line += fmt::format("{}='{}' ", column, value);
    };
    const auto number = [&](std::string_view column, double value) { text(column, numberText(value)); };
    const auto textIfAny = [&](std::string_view column, std::string_view value) {
        if (!value.empty()) text(column, value);
    };
    // A set flag becomes '1'; a clear one becomes an empty text, which textIfAny() drops.
    const auto flag = [&](std::string_view column, bool set) { textIfAny(column, set ? "1" : ""); };

    if (unit.uid > 0) number("uid", unit.uid);
    text("id", unit.id);
    text("sprite_id", unit.sprite_id);
    number("dmg", unit.dmg);
    number("vamp", unit.vamp);
    number("dmg_type", unit.dmg_type);
    number("aoe", unit.aoe);
    number("lvl", unit.lvl);
    number("align", unit.align);
    number("r", unit.r);
    number("s", unit.s);
    number("limit", unit.limit);
    text("house", unit.house);
    number("limit_per_house", unit.limit_per_house);
    number("col_r", unit.col_r);
    number("h", unit.h);
    number("hp", unit.hp);
    number("mana", unit.mana);
    number("poison_power", unit.poison_power);
    number("cost", unit.cost);
    text("weapon_type", unit.weapon_type);
    text("armor_type", unit.armor_type);
    number("armor", unit.armor);
    number("dodge", unit.dodge);
    number("resist", unit.resist);
    if (unit.bullet_speed > 0) number("bullet_speed", unit.bullet_speed);
    textIfAny("bullet_art", unit.bullet_art);
    // Tested for presence and not for value, so a frame of 0 is written too.
    if (unit.damage_frame) number("damage_frame", *unit.damage_frame);
    flag("_rush", unit._rush);
    flag("_taxman", unit._taxman);
    flag("_passive", unit._passive);
    flag("_holy", unit._holy);
    flag("_undead", unit._undead);
    flag("_goblin", unit._goblin);
    flag("_animal", unit._animal);
    flag("_hunter", unit._hunter);
    textIfAny("dmg_cast_self", unit.dmg_cast_self);
    textIfAny("dmg_cast_tar", unit.dmg_cast_tar);
    // Two spells come out as "a,b"; an empty list joins to an empty text and gets no column.
    textIfAny("spells", fmt::to_string(fmt::join(unit.spells, ",")));
    return line + " />\r";
}

} // namespace

std::string catalogueDump() {
    std::string xml = "<data>\r<units>\r";
    for (const UnitData& unit : unitList()) {
        xml += unitLine(unit);
        // The test type gets its line straight after the unit whose uid equals the count of
        // fighting types.
        if (unit.uid == kFightingTypeCount) xml += unitLine(testType());
    }
    return xml + "\r</units>\r</data>";
}

} // namespace dunmarrow
