/*
 * Decides which recipes must run, runs them in parallel and records what they made. Tasks are
 * gathered from every area first, then either listed or baked. A stamp file for each task carries
 * the state between runs: it is removed before the work and written after it, so only a finished
 * task can count as fresh. A task that throws is reported and counted, and the others still run.
 */
#include "core/oven.hpp"

#include "core/encode.hpp"
#include "core/parallel.hpp"
#include "core/recipe.hpp"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

using Clock = std::chrono::steady_clock;

struct Task {
    std::string name; // AREA/RECIPE
    std::string fingerprint;
    std::function<void(Output&)> make;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string flatName(const Task& task) {
    std::string name = task.name;
    std::ranges::replace(name, '/', '-');
    return name;
}

// A stamp holds the fingerprint that a recipe last ran with, then the files that it made, one a line.
std::filesystem::path stampPath(const Task& task, const Order& order) {
    // The flat name keeps the stamps in one folder, so AREA/RECIPE is stored as AREA-RECIPE.
    return order.out / ".stamps" / flatName(task);
}

bool isFresh(const Task& task, const Order& order) {
    std::ifstream stamp(stampPath(task, order));
    std::string line;
    // A missing stamp fails here as well, so a recipe that never ran is stale.
    if (!std::getline(stamp, line) || line != task.fingerprint) return false;
    while (std::getline(stamp, line))
        if (!line.empty() && !std::filesystem::exists(order.out / line)) return false;
    return true;
}

bool isWanted(const Task& task, const Order& order) {
    // Freshness matters only in a plain bake. A list or a contact sheet takes every task, and a
    // task named by a pattern runs even if it is fresh.
    if (order.only.empty()) return order.listOnly || !order.sheets.empty() || !isFresh(task, order);
    return std::ranges::any_of(order.only, [&](const std::string& pattern) {
        // The flag lets a pattern match up to a slash, so an area's name alone picks all its
        // recipes.
        return fnmatch(pattern.c_str(), task.name.c_str(), FNM_LEADING_DIR) == 0;
    });
}

std::vector<Task> chooseTasks(const std::vector<Area>& areas, const Order& order) {
    std::vector<Task> tasks;
    std::set<std::string> names;
    for (const Area& area : areas) {
        Cookbook book;
        area.addRecipes(book);
        for (const Recipe& recipe : book.recipes()) {
            Task task{area.name + "/" + recipe.name, area.fingerprint, recipe.make};
            // Names are checked before the choice, so a duplicate stops the bake even if neither
            // recipe was wanted. Two tasks of one name would share a stamp.
            if (!names.insert(task.name).second) throw std::runtime_error("two recipes are named " + task.name);
            if (isWanted(task, order)) tasks.push_back(std::move(task));
        }
    }
    // Having no tasks is an error only with patterns; otherwise it means that everything is fresh.
    if (tasks.empty() && !order.only.empty()) throw std::runtime_error("no recipe matches --only; try --list");
    return tasks;
}

void run(const Task& task, const Order& order) {
    // If the recipe throws after this, no stamp is left and the next bake tries it again.
    std::filesystem::remove(stampPath(task, order));
    Output output(order.out, !order.sheets.empty());
    task.make(output);
    if (!output.exhibits().empty())
        writeFile(order.sheets / (flatName(task) + ".png"), encodePng(contactSheet(output.exhibits())));
    // The set drops files written twice and sorts the rest, so the stamp does not depend on the
    // order of writing.
    const std::set<std::string> files(output.written().begin(), output.written().end());
    writeFile(stampPath(task, order), fmt::format("{}\n{}\n", task.fingerprint, fmt::join(files, "\n")));
}

} // namespace

bool runOven(const std::vector<Area>& areas, const Order& order) {
    const std::vector<Task> tasks = chooseTasks(areas, order);
    if (order.listOnly) {
        for (const Task& task : tasks)
            fmt::print("{}\n", task.name);
        return true;
    }

    const Clock::time_point start = Clock::now();
    // Tasks on several threads change these counts, so they are atomic.
    std::atomic<int> finished = 0, failed = 0;
    const auto attempt = [&](int index) {
        const Task& task = tasks[index];
        const Clock::time_point taskStart = Clock::now();
        // Catching here keeps one task's failure from reaching parallelFor. Only successes raise
        // `finished`, so after a failure the progress count stops short of the total.
        try {
            run(task, order);
            fmt::print("[{}/{}] {} ({:.1f} s)\n", ++finished, tasks.size(), task.name, secondsSince(taskStart));
            std::fflush(stdout);
        } catch (const std::exception& error) {
            ++failed;
            fmt::print(stderr, "bake: {}: {}\n", task.name, error.what());
        }
    };
    withThreads(order.jobs, [&] { parallelFor(int(tasks.size()), attempt); });

    // The processor time adds up all threads, so it can exceed the elapsed time.
    fmt::print("Baked {} recipes in {:.1f} s ({:.1f} s of processor time)\n", finished.load(), secondsSince(start),
               double(std::clock()) / CLOCKS_PER_SEC);
    return failed == 0;
}

} // namespace bake
