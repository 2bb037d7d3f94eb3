/*
 * Reads the perk table from tab-separated text. load_perks picks the lines that hold a perk,
 * readPerk splits the columns of one line, and readEffect decides from key and value what kind
 * each effect is. Numbers pass through smallNumber, and a required one that it rejects ends in
 * refuse, which throws with the perk's id.
 */
#include "rules/perks.hpp"

#include "engine/error.hpp"
#include "engine/strings.hpp"
#include "rules/enum_names.hpp"
#include "rules/name_id.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dunmarrow {
namespace {

// In the order of Stat, because names and values are matched by position.
constexpr std::array<std::string_view, 12> kStatNames{"s",        "dmg",      "exp",     "regen",
                                                      "armor",    "resist",   "dodge",   "magic_dmg",
                                                      "true_dmg", "finisher", "healing", "destroyer"};
constexpr double kLargestNumber = 1e6;

[[noreturn]] void refuse(const Perk& perk, std::string_view text, std::string_view expected) {
    throw DataError(fmt::format("{}: perk \"{}\": \"{}\" is not {}", kPerksFile, perk.id, text, expected));
}

std::optional<double> smallNumber(std::string_view text) {
    const std::optional<double> number = parseNumber(text);
    // The limit keeps later casts to int in range; NaN fails the comparison and gives null too.
    return number && std::abs(*number) < kLargestNumber ? number : std::nullopt;
}

double requireNumber(const Perk& perk, std::string_view text) {
    const std::optional<double> number = smallNumber(text);
    if (!number) refuse(perk, text, "a number");
    return *number;
}

PerkEffect readEffect(const Perk& perk, const std::string& key, const std::string& value) {
    using Kind = PerkEffect::Kind;
    PerkEffect effect;
    effect.key = key;
    // Tested before the key, so a value with a semicolon is an aura under any key: "armor;5" gives
    // the stat armor and the value 5.
    if (const std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
        const std::optional<Stat> stat = parseStat(value.substr(0, semicolon));
        if (!stat) refuse(perk, value, "an aura");
        effect.kind = Kind::aura;
        effect.stat = *stat;
        effect.value = requireNumber(perk, value.substr(semicolon + 1));
    } else if (key == "spell") {
        effect.kind = Kind::spell;
        effect.spell = value;
    } else if (const std::optional<Stat> stat = parseStat(key)) {
        // These three stats multiply; the other nine add.
        effect.kind = stat == Stat::s || stat == Stat::dmg || stat == Stat::exp ? Kind::multiply : Kind::add;
        effect.stat = *stat;
        effect.value = requireNumber(perk, value);
    } else {
        // An unknown key is kept, with 0 when its value is not a usable number.
        effect.value = smallNumber(value).value_or(0);
    }
    return effect;
}

// The columns are the name, the effects, the levels and, perhaps, the class.
Perk readPerk(const std::vector<std::string>& columns, int uid) {
    Perk perk;
    // Set before the effects are read, since refuse puts the id in its message.
    perk.id = get_name_id(columns[0]);
    perk.uid = uid;
    for (const std::string& item : string_split(columns[1], ","))
        if (const auto pair = string_split(item, ":"); pair.size() >= 2)
            perk.arr.push_back(readEffect(perk, pair[0], pair[1]));
    // "1/4/8" gives the levels 1, 4 and 8 and a min_lvl of 1, which is the first one listed, not
    // the smallest found.
    for (const std::string& level : string_split(columns[2], "/"))
        perk.lvls_arr.push_back(static_cast<int>(requireNumber(perk, level)));
    // Guards the call to front, which needs at least one level.
    if (perk.lvls_arr.empty()) refuse(perk, columns[2], "a list of levels");
    perk.min_lvl = perk.lvls_arr.front();
    // The class is optional: without a usable number it keeps its default.
    if (const auto number = smallNumber(columns.size() > 3 ? columns[3] : "")) perk.class_ = static_cast<int>(*number);
    return perk;
}

} // namespace

std::string statName(Stat stat) {
    return std::string(enumName(kStatNames, stat));
}

std::optional<Stat> parseStat(std::string_view name) {
    return enumByName<Stat>(kStatNames, name);
}

const Perk* findPerk(const PerkTable& perks, std::string_view id) {
    const auto found = std::ranges::find(perks, id, &Perk::id);
    return found == perks.end() ? nullptr : &*found;
}

PerkTable load_perks(std::string_view text) {
    PerkTable perks;
    for (const std::string& line : string_split(replaceAll(text, "\r", ""), "\n")) {
        const std::vector<std::string> columns = string_split(line, "\t");
        // Lines with "--" anywhere are skipped. The column count protects readPerk, which indexes
        // the first three unchecked. Skipped lines use up no uid, so uids run from 1 without gaps.
        if (line.find("--") == std::string::npos && columns.size() >= 3)
            perks.push_back(readPerk(columns, static_cast<int>(perks.size()) + 1));
    }
    return perks;
}

} // namespace dunmarrow
