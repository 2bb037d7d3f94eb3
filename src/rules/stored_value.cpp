/*
 * Turns loosely typed JSON values into checked C++ ones. storedField gives a null value for an
 * absent member, so its result can go straight into the number, flag and text readers, which then
 * give nothing. plainNumber works the other way, for writing.
 */
#include "rules/stored_value.hpp"

#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "rules/unit_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace dunmarrow {

const Json& storedField(const Json& record, const std::string& name) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json nothing;
    const auto found = record.find(name);
    return found == record.end() ? nothing : *found;
}

std::optional<double> storedNumber(const Json& value, double low, double high) {
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = parseNumber(value.get_ref<const std::string&>());
    if (!number) return std::nullopt;
    return std::clamp(*number, low, high);
}

std::optional<int> storedInt(const Json& value, int low, int high) {
    const std::optional<double> number = storedNumber(value, low, high);
    if (!number) return std::nullopt;
    // The bounds were applied before the cast, so 5e12 gives 1000000000 under the defaults instead
    // of overflowing; 2.9 gives 2.
    return static_cast<int>(*number);
}

std::optional<bool> storedFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value == "true" || value == "false") return value == "true";
    return std::nullopt;
}

std::optional<std::string> storedText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<UnitType> storedUnit(const Json& value) {
    const UnitData* unit = findUnit(storedText(value).value_or(""));
    if (!unit || unit->uid == 0) return std::nullopt;
    return unit->type;
}

Json plainNumber(double value) {
    constexpr double kLargestExactWhole = 9e15;
    // 5.0 becomes the integer 5, while 2.5 stays a double.
    if (value == std::floor(value) && std::abs(value) < kLargestExactWhole) return static_cast<std::int64_t>(value);
    return value;
}

} // namespace dunmarrow
