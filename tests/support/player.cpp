/*
 * Starts a game on temporary folders and lets a test find things on its screen by text or picture
 * path. Construction writes the scenario's files, links the remaining shipped resources beside
 * them and then hands the folders to the driver. Lookups take the last match in the driver's
 * lists; the find methods give an empty optional on a miss, while the At methods, and so the taps,
 * throw. Waits, taps and key presses end in a fixed pause, so that the next lookup meets a settled
 * screen.
 */
#include "support/player.hpp"

#include "engine/strings.hpp"
#include "host/host.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace fs = std::filesystem;

namespace {

constexpr Millis kSettle = 700;

// Links in whatever the shipped folder has and the fixture lacks.
void linkRest(const fs::path& shipped, const fs::path& fixture) {
    // Descends where both sides have the folder; a folder that the fixture lacks becomes one link.
    // With data/maps.xml in the fixture, the other entries of data are linked one by one.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path own = fixture / entry.path().filename();
        if (!fs::exists(own))
            fs::create_symlink(entry.path(), own);
        else if (entry.is_directory())
            linkRest(entry.path(), own);
    }
}

DriverSetup withFolders(const Scenario& scenario, const PlayerFolders& folders) {
    DriverSetup setup = scenario.setup;
    setup.documents = folders.documents.path();
    // Without replacement resources the setup keeps its own resources path, and the temporary
    // folder stays empty and unused.
    if (!scenario.resources.empty()) setup.resources = folders.resources.path();
    return setup;
}

template <class Matches>
std::optional<Seen> topmost(const std::vector<Seen>& things, Matches matches) {
    // Searching from the back lets the last match win, which relies on the lists running from
    // bottom to top.
    const auto found = std::find_if(things.rbegin(), things.rend(), matches);
    return found == things.rend() ? std::nullopt : std::optional(*found);
}

std::runtime_error notFound(std::string_view wanted, const std::vector<Seen>& things) {
    // The set sorts the names and drops duplicates.
    std::set<std::string> names;
    for (const Seen& thing : things)
        names.insert(thing.name);
    std::string list;
    for (const std::string& name : names)
        list += "\n  " + name;
    return std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows:{}", wanted, list));
}

std::string lettersOf(std::string text) {
    // Spaces go too, so "%g%Big axe" and the joined labels "Big" and "axe" both give "Bigaxe".
    for (const char* mark : {"%e", "%y%", "%g%", "%b%", "%r%", " "})
        text = replaceAll(text, mark, "");
    return text;
}

} // namespace

PlayerFolders::PlayerFolders(const Scenario& scenario) {
    for (const auto& [name, bytes] : scenario.documents)
        documents.write(name, bytes);
    for (const auto& [path, bytes] : scenario.resources)
        resources.write(path, bytes);
    if (!scenario.resources.empty()) linkRest(findResources(), resources.path());
}

Player::Player(const Scenario& scenario) : PlayerFolders(scenario), Driver(withFolders(scenario, *this)) {}

void Player::waitFor(std::string_view moduleName, Millis limit) {
    if (!waitUntil([&] { return sceneName() == moduleName; }, limit))
        throw std::runtime_error(fmt::format("waited for {}, but the scene is \"{}\"", moduleName, sceneName()));
    wait(kSettle);
}

std::optional<Seen> Player::findText(std::string_view key) {
    const std::string text = game().get_txt(key);
    return topmost(texts(), [&](const Seen& seen) { return seen.name == text; });
}

std::optional<Seen> Player::findImage(std::string_view pathPart) const {
    return topmost(images(), [&](const Seen& seen) { return seen.name.find(pathPart) != std::string::npos; });
}

Point Player::textAt(std::string_view key) {
    if (const auto seen = findText(key)) return seen->at;
    throw notFound(key, texts());
}

Point Player::imageAt(std::string_view pathPart) const {
    if (const auto seen = findImage(pathPart)) return seen->at;
    throw notFound(pathPart, images());
}

bool Player::reads(std::string_view key) {
    // Labels are joined in list order without a separator, so a match may also span neighbouring
    // labels.
    std::string all;
    for (const Seen& seen : texts())
        all += seen.name;
    return lettersOf(all).find(lettersOf(game().get_txt(key))) != std::string::npos;
}

void Player::tapText(std::string_view key) {
    tap(textAt(key));
    wait(kSettle);
}

void Player::tapImage(std::string_view pathPart) {
    tap(imageAt(pathPart));
    wait(kSettle);
}

void Player::pressAll(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        press(key);
        wait(kSettle);
    }
}

} // namespace dunmarrow
