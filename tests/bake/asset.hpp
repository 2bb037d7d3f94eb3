#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace dunmarrow {

// The bytes of a resource; empty where there is no such file.
inline std::string asset(std::string_view path) {
    std::ostringstream bytes;
    bytes << std::ifstream(DUNMARROW_ASSETS "/" + std::string(path), std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace dunmarrow
