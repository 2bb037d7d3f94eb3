#pragma once

#include "rules/game_data.hpp"

namespace dunmarrow {

// Reads the attributes of one element of a shipped file as typed values. One that is missing or makes no
// sense throws a DataError, which says where: 'data/maps.xml: level "ford": <unit>: "x" is missing'.
class EntryReader {
public:
    // The node must outlive the reader.
    EntryReader(const xml_node& node, std::string place) : node_(node), place_(std::move(place)) {}

    // A reader of a child element, named by its type or id when it has one.
    EntryReader child(const xml_node& node) const;

    bool has(std::string_view attribute) const;
    // True when the attribute is "1", false for any other value.
    bool flag(std::string_view attribute, bool absent = false) const;

    // Without a fallback, the attribute is required.
    std::string text(std::string_view attribute) const;
    std::string text(std::string_view attribute, std::string_view fallback) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    std::optional<double> optionalNumber(std::string_view attribute) const;
    int whole(std::string_view attribute, int low, int high) const;
    int whole(std::string_view attribute, int low, int high, int fallback) const;

    // The pieces between commas; none when the attribute is absent.
    std::vector<std::string> list(std::string_view attribute) const;
    // The second half of a pair such as "add_lvl,ranger", whose first half must be the given action.
    std::string objectOf(std::string_view attribute, std::string_view action) const;
    std::optional<OnDead> onDead() const;
    UnitType unit(std::string_view id) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    const xml_node& node_;
    std::string place_;
};

} // namespace dunmarrow
