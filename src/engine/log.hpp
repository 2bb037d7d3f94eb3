#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace dunmarrow {

// Writes one line of diagnostics to standard error.
template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace dunmarrow
