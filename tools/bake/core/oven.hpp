#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class Cookbook;

// A folder of recipes. Its fingerprint changes whenever a source file that it depends on does.
struct Area {
    std::string name;
    std::string fingerprint;
    void (*addRecipes)(Cookbook&);
};

// Every area; the build writes this function (areas.cmake).
std::vector<Area> allAreas();

// What the command line asks for.
struct Order {
    std::filesystem::path out;
    std::vector<std::string> only;
    std::filesystem::path sheets;
    int jobs = 0;
    bool listOnly = false;
};

// Runs the recipes that are asked for or out of date, reporting progress. False if any failed.
bool runOven(const std::vector<Area>& areas, const Order& order);

} // namespace bake
