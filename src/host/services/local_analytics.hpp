#pragma once

#include "engine/ports/analytics.hpp"

#include <filesystem>
#include <fstream>

namespace dunmarrow {

// Appends each event to a file as one line. Nothing leaves the machine, and the key is kept nowhere.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void start(const std::string&) override {}
    void logEvent(const std::string& name) override { std::ofstream(file_, std::ios::app) << name << '\n'; }

private:
    std::filesystem::path file_;
};

} // namespace dunmarrow
