#pragma once

#include <string>
#include <string_view>

namespace dunmarrow {

// The id that a name stands for: "Hunter's Mark" gives "hunters_mark".
std::string get_name_id(std::string_view name);

} // namespace dunmarrow
