#pragma once

#include "rules/unit_type.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace dunmarrow {

// Values out of files that a player can edit or a disk can damage. A value of the wrong type gives nothing,
// and a number is held within its bounds.

inline constexpr int kMaxStoredCount = 1'000'000'000;
inline constexpr int kMaxStoredLevel = 999;

// The member of that name; null when there is none, or the value is no object.
const nlohmann::json& storedField(const nlohmann::json& record, const std::string& name);

// A number, or a text that spells one.
std::optional<double> storedNumber(const nlohmann::json& value, double low = 0, double high = kMaxStoredCount);
std::optional<int> storedInt(const nlohmann::json& value, int low = 0, int high = kMaxStoredCount);
// A boolean, or the text "true" or "false".
std::optional<bool> storedFlag(const nlohmann::json& value);
std::optional<std::string> storedText(const nlohmann::json& value);
// The id of a fighting type.
std::optional<UnitType> storedUnit(const nlohmann::json& value);

// A number to store: without a fraction when it is whole.
nlohmann::json plainNumber(double value);

} // namespace dunmarrow
