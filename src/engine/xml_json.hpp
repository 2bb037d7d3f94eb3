#pragma once

#include "engine/xml.hpp"

#include <optional>

namespace dunmarrow {

// An element tree as JSON: each element is an object with "name", "properties", "child" and, when it has a
// text, "value".
std::string xmlToJson(const xml_node& root);

// Gives nothing for a text that is not of that form.
std::optional<xml_node> xmlFromJson(std::string_view text);

} // namespace dunmarrow
