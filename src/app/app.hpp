#pragma once

#include "engine/events.hpp"
#include "engine/platform.hpp"
#include "engine/signal.hpp"
#include "rules/build_switches.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace dunmarrow {

class Game;
class Stage;
class StartUp;

// The application: it owns the game, connects the folders that cannot see each other, starts up and answers the
// application's events. A host makes one and feeds its stage. A shipped file that is missing or malformed
// throws a DataError, from the constructor or from one of the first frames.
class App : private Owner {
public:
    App(Platform& platform, BuildSwitches options);
    ~App();

    Game& game() { return *game_; }
    Stage& stage();

    // For the driver. Both finish start-up and the loading of the art first, and throw std::invalid_argument
    // for a name, tag or difficulty that the game lacks.
    void openScene(std::string_view moduleName);
    void startBattle(const std::string& tag, int difficulty);

    // The current scene's module name, or empty.
    std::string sceneName() const;
    // The profile's JSON as it would be saved now.
    std::string profileText() const;

private:
    void skipAhead();
    void onSystem(SystemEvent event);

    std::unique_ptr<Game> game_;
    std::unique_ptr<StartUp> startUp_;
    Subscription events_;
};

} // namespace dunmarrow
