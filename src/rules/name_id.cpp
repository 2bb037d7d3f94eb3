#include "rules/name_id.hpp"

#include "engine/strings.hpp"

#include <fmt/format.h>

#include <cctype>

namespace dunmarrow {

std::string get_name_id(std::string_view name) {
    std::string id = fmt::format("{}", fmt::join(string_split(name, " "), "_"));
    std::erase_if(id, [](char c) { return c == '`' || c == '\''; });
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

} // namespace dunmarrow
