#pragma once

#include "drive/driver.hpp"
#include "support/temp_folder.hpp"

#include <map>

namespace dunmarrow {

// How a test's game starts out.
struct Scenario {
    DriverSetup setup;                            // its two folders are filled in for you
    std::map<std::string, std::string> documents; // "user03" may be plain JSON
    std::map<std::string, std::string> resources; // in place of the shipped files of these paths
};

// The folders of a Player, in a base of their own so that they are made before its Driver.
struct PlayerFolders {
    explicit PlayerFolders(const Scenario& scenario);

    TempFolder documents;
    TempFolder resources;
};

// A driver on folders of its own that finds things on the screen as a player does: by what they say or show.
// What it looks for and cannot find fails the test, with a list of what is there.
class Player : public PlayerFolders, public Driver {
public:
    explicit Player(const Scenario& scenario = {});

    // Waits for the scene, and then for the fade to clear.
    void waitFor(std::string_view moduleName, Millis limit = 10'000);

    // The topmost text that reads as this key's text, or as the key itself; the topmost picture whose path has
    // this in it.
    std::optional<Seen> findText(std::string_view key);
    std::optional<Seen> findImage(std::string_view pathPart) const;
    Point textAt(std::string_view key);
    Point imageAt(std::string_view pathPart) const;

    // Whether the key's text is on the screen, in one label or word by word.
    bool reads(std::string_view key);

    // Each is followed by enough time for a window to slide in or a screen to fade.
    void tapText(std::string_view key);
    void tapImage(std::string_view pathPart);
    void pressAll(std::initializer_list<Key> keys);
};

} // namespace dunmarrow
