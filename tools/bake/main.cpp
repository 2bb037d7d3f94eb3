/*
 * Command-line entry to the baker: the options fill one Order, which goes to runOven together with
 * the areas, and the result becomes the exit status.
 */
#include "core/oven.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    bake::Order order;
    CLI::App app{"Makes Dunmarrow's pictures and sounds from source."};
    app.add_option("--out", order.out, "The resource directory to fill")->required();
    app.add_option("--only", order.only, "Bake just the recipes whose AREA/NAME matches, changed or not (* and ?)");
    app.add_option("--sheets", order.sheets, "Also write a contact sheet of each recipe into this directory");
    app.add_option("--jobs", order.jobs, "Threads to use (default: one for each core)")->check(CLI::PositiveNumber);
    app.add_flag("--list", order.listOnly, "Name the recipes and bake nothing");
    // On --help or a bad argument this macro returns from main, so nothing is baked.
    CLI11_PARSE(app, argc, argv);

    return bake::runOven(bake::allAreas(), order) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Whatever standard exception escapes the bake ends here as one line and a failing status.
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
