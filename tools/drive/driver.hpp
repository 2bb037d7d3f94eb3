#pragma once

#include "engine/events.hpp"
#include "engine/random.hpp"
#include "rules/build_switches.hpp"

#include <filesystem>
#include <memory>
#include <set>

namespace dunmarrow {

class App;
class Game;
class Host;
class Offscreen;

struct DriverSetup {
    std::filesystem::path documents;
    std::filesystem::path resources; // empty: the build's own
    Size size{1280, 720};
    std::uint64_t seed = 1;
    std::string date = "2027-03-05T12:00:00";
    BuildTarget target;
    BuildSettings settings = shippedSettings();
    std::optional<int> density;
};

// A text or a picture that shows, with its centre and size on the screen.
struct Seen {
    std::string name;     // the text, or the picture's path
    std::string sequence; // of a sprite
    Point at;
    Size size;
};

// Runs the real game with no window on a virtual clock, and plays it as a player would: by touches and keys.
// Destroying it is a power cut.
class Driver {
public:
    explicit Driver(DriverSetup setup);
    ~Driver();

    // A new run of the game on the same documents. Change `setup` first for another date, size or build.
    void restart();
    DriverSetup setup;

    void frames(int count);
    void wait(Millis time);
    // Runs frames until the condition holds; false when it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 10'000);

    void down(Point at, int finger = 0);
    void move(Point to, int finger = 0);
    void up(Point at, int finger = 0);
    void cancel(Point at, int finger = 0); // the system takes the touch away
    void tap(Point at);
    void drag(Point from, Point to);
    void key(Key key, KeyPhase phase);
    void press(Key key);
    void axis(Axis axis, double value);

    void resize(Size size);
    void suspend();
    void resume();
    // The exit event. After it, or after the game has asked to end, time and input no longer reach the game.
    void exit();
    bool exited() const;

    void scene(std::string_view moduleName);
    void battle(const std::string& tag, int difficulty = 1);

    // Random touches, keys, resizes and suspends, with frames between. A game that ends is started again.
    void monkey(long events);

    // Draws the screen with the real renderer.
    const Offscreen& draw();
    void shot(const std::filesystem::path& file);

    std::string sceneName() const;
    std::vector<Seen> texts() const; // in drawing order
    std::vector<Seen> images() const;
    std::vector<std::string> takeSounds(); // by name, since the last call
    const std::string& music() const;      // the piece that is playing, or empty
    const std::set<std::string, std::less<>>& missing() const;

    App& app();
    Game& game();
    Host& host();

private:
    struct Run;

    void touch(TouchPhase phase, Point at, int finger);
    void send(SystemEvent event);

    std::unique_ptr<Run> run_;
    Random monkeyRandom_;
};

} // namespace dunmarrow
