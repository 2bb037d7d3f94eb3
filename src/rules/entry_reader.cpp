/*
 * Turns the attributes of one XML element into checked values. The readers build on each other:
 * text finds the attribute, number parses that text and whole limits that number, and their
 * problems end in fail, which throws with the reader's place in front. A fallback stands in for an
 * absent attribute, not for a malformed one. Child readers lengthen the place, so a message from
 * deep in a file still gives the path to it.
 */
#include "rules/entry_reader.hpp"

#include "engine/error.hpp"
#include "engine/strings.hpp"
#include "engine/xml.hpp"
#include "rules/unit_catalogue.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

EntryReader EntryReader::child(const xml_node& node) const {
    // A child with both attributes is named by its type.
    const std::string* name = node.find("type") ? node.find("type") : node.find("id");
    return {node, fmt::format("{}: <{}>{}", place_, node.name, name ? " \"" + *name + "\"" : "")};
}

bool EntryReader::has(std::string_view attribute) const {
    return node_.find(attribute) != nullptr;
}

bool EntryReader::flag(std::string_view attribute, bool absent) const {
    return has(attribute) ? text(attribute) == "1" : absent;
}

std::string EntryReader::text(std::string_view attribute) const {
    if (!has(attribute)) fail(fmt::format("\"{}\" is missing", attribute));
    return *node_.find(attribute);
}

std::string EntryReader::text(std::string_view attribute, std::string_view fallback) const {
    return has(attribute) ? text(attribute) : std::string(fallback);
}

double EntryReader::number(std::string_view attribute) const {
    const std::optional<double> value = parseNumber(text(attribute));
    if (!value) fail(fmt::format("\"{}\" is not a number", attribute));
    return *value;
}

double EntryReader::number(std::string_view attribute, double fallback) const {
    return optionalNumber(attribute).value_or(fallback);
}

std::optional<double> EntryReader::optionalNumber(std::string_view attribute) const {
    // A present value that is no number throws inside number, so null means absent.
    return has(attribute) ? std::optional(number(attribute)) : std::nullopt;
}

int EntryReader::whole(std::string_view attribute, int low, int high) const {
    const double value = number(attribute);
    // The floor test also refuses NaN, which differs from itself. The range test must come before
    // the cast, since converting a double that an int cannot hold is undefined. With limits 1 and
    // 40, both 2.5 and 41 throw and 40 passes.
    if (value != std::floor(value) || value < low || value > high)
        fail(fmt::format("\"{}\" must be a whole number from {} to {}", attribute, low, high));
    return static_cast<int>(value);
}

int EntryReader::whole(std::string_view attribute, int low, int high, int fallback) const {
    return has(attribute) ? whole(attribute, low, high) : fallback;
}

std::vector<std::string> EntryReader::list(std::string_view attribute) const {
    std::vector<std::string> pieces = string_split(text(attribute, ""), ",");
    // Empty pieces go, so "a,,b" gives two.
    std::erase(pieces, "");
    return pieces;
}

std::string EntryReader::objectOf(std::string_view attribute, std::string_view action) const {
    const std::vector<std::string> pair = list(attribute);
    // An empty half is dropped by list, so "add_lvl," has one piece and throws.
    if (pair.size() != 2 || pair[0] != action) fail(fmt::format("\"{}\" must be \"{},\" and an id", attribute, action));
    return pair[1];
}

std::optional<OnDead> EntryReader::onDead() const {
    if (!has("ondead")) return std::nullopt;
    const std::optional<OnDead> onDead = parseOnDead(text("ondead"));
    if (!onDead) fail(fmt::format("\"ondead\" names an unknown action or unit type: \"{}\"", text("ondead")));
    return onDead;
}

UnitType EntryReader::unit(std::string_view id) const {
    const UnitData* unit = findUnit(id);
    if (!unit) fail(fmt::format("unknown unit type \"{}\"", id));
    return unit->type;
}

void EntryReader::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", place_, problem));
}

} // namespace dunmarrow
