/*
 * Turns a display name into an id: words joined by underscores, quotes and backticks dropped,
 * letters in lower case.
 */
#include "rules/name_id.hpp"

#include "engine/strings.hpp"

#include <fmt/format.h>

namespace dunmarrow {

std::string get_name_id(std::string_view name) {
    std::string id = fmt::format("{}", fmt::join(string_split(name, " "), "_"));
    std::erase_if(id, [](char c) { return c == '`' || c == '\''; });
    return lowerCase(id);
}

} // namespace dunmarrow
