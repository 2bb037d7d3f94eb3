#pragma once

// Heavy: include this in source files only. Headers take <nlohmann/json_fwd.hpp>.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

using Json = nlohmann::json;

// Gives nothing for a text that is not JSON, or that nests deeply enough to endanger the stack.
std::optional<Json> parseJson(std::string_view text);

// One line. Bytes that are not UTF-8 become U+FFFD, so this never fails.
std::string jsonText(const Json& value);

// The texts in the object's list of that name. Whatever else stands there is passed over.
std::vector<std::string> textsIn(const Json& object, const std::string& name);

} // namespace dunmarrow
