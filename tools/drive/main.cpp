/*
 * Serves the game over standard input and output. main() fills a DriverSetup from the flags and
 * builds one Driver, which stays for the whole input, so later commands meet the state that
 * earlier ones left. An exception that answer() passes on ends the loop and gives exit status 1.
 */
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "engine/log.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace dunmarrow;

namespace {

// `value` is held by reference and written during parsing, so it must outlive that. An empty
// result from `parse` becomes a ValidationError, on which CLI11_PARSE leaves main().
template <class Value, class Parse>
void addParsedOption(CLI::App& flags, const std::string& name, Value& value, Parse parse, const std::string& help) {
    const auto take = [&value, name, parse](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw CLI::ValidationError(name, "cannot be " + text);
        value = *parsed;
    };
    flags.add_option_function<std::string>(name, take, help);
}

std::optional<Size> parseSize(const std::string& text) {
    unsigned w = 0;
    unsigned h = 0;
    char rest = 0;
    // The final %c catches a surplus: "1280x720p" converts three fields, not two. "12800x720"
    // fails because a digit follows the first four where an x must stand. %u takes a minus sign
    // and wraps around, so "-5x720" is refused by the upper limit.
    if (std::sscanf(text.c_str(), "%4ux%4u%c", &w, &h, &rest) != 2 || w < 1 || h < 1 || std::max(w, h) > 9999)
        return std::nullopt;
    return Size{static_cast<double>(w), static_cast<double>(h)};
}

void describeFlags(CLI::App& flags, DriverSetup& setup) {
    flags.add_option("--documents", setup.documents, "Folder of the profile and the saves")->required();
    flags.add_option("--resources", setup.resources, "Folder of the assets; by default the build's own");
    addParsedOption(flags, "--size", setup.size, parseSize, "Screen size; by default 1280x720");
    flags.add_option("--seed", setup.seed, "Seed of all chance")->capture_default_str();
    flags.add_option("--date", setup.date, "Local time at start-up")->capture_default_str();
    addParsedOption(flags, "--build", setup.target.build, parseBuild, "Platform switch; by default android");
    addParsedOption(flags, "--publisher", setup.target.publisher, parsePublisher,
                    "Publisher switch; by default morrow");
    flags.add_flag("--debug", setup.target.debug, "A debug build");
    flags.add_flag("--editor", setup.target.editor, "An editor build");
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App flags("Plays Dunmarrow without a window: one command a line in, one line of JSON out.");
    DriverSetup setup;
    describeFlags(flags, setup);
    CLI11_PARSE(flags, argc, argv);

    Driver driver(setup);
    // std::endl flushes, so a program at the other end of a pipe gets each answer before it sends
    // the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(driver, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cout << errorAnswer(error) << std::endl;
    logLine("drive: {}", error.what());
    return 1;
}
