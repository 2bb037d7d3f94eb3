#pragma once

#include "engine/files.hpp"
#include "engine/platform.hpp"
#include "engine/ports/system.hpp"
#include "host/dialogs.hpp"
#include "host/draw/typesetter.hpp"
#include "host/services/local_services.hpp"

#include <set>

namespace dunmarrow {

// What the desktop window and the driver have in common: the ports that need no display, a stage of its own
// for the platform's dialogs, and the way time and input reach the game. It outlives the game it serves.
class Host final : public System {
public:
    struct Setup {
        Resources& resources;
        Audio& audio;
        Calendar& calendar;
        std::filesystem::path documents;
        Size screen;
        std::uint64_t seed = 1;
        DeviceInfo device{.platformName = "Linux", .model = "desktop"};
        std::function<void(const std::string& url)> openURL;
        std::function<void(bool awake)> keepAwake;
        std::function<std::size_t()> textureBytes;
    };

    explicit Host(Setup setup);

    Platform& platform() { return platform_; }
    Typesetter& typesetter() { return typesetter_; }
    LocalServices& services() { return services_; }
    Stage& overlay() { return overlay_; }

    // Takes the game's stage and sends it the start event. Call it once, before any of the calls below.
    void start(Stage& game);

    void step(Millis dt);
    void touch(const TouchEvent& event);
    void key(const KeyEvent& event);
    void axis(const AxisEvent& event);
    void resize(Size size);
    void send(SystemEvent event);

    bool exitRequested() const { return exitRequested_; }

    DeviceInfo device() const override { return setup_.device; }
    MemoryUse memoryUse() const override;
    void openURL(const std::string& url) override;
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(std::size_t)> onChoice) override;
    void keepAwake(bool awake) override;
    void hideStatusBar() override {} // a desktop has none
    void requestExit() override { exitRequested_ = true; }

private:
    Setup setup_;
    Documents documents_;
    Pictures pictures_;
    Typesetter typesetter_;
    Stage overlay_;
    Dialogs dialogs_;
    LocalServices services_;
    Platform platform_;
    Stage* game_ = nullptr;
    // What the game saw go down, it also sees come up, even when a dialog has opened in between.
    std::set<int> gameFingers_;
    std::set<Key> gameKeys_;
    bool exitRequested_ = false;
};

// The assets folder beside the folder that holds the running program.
std::filesystem::path findResources();

} // namespace dunmarrow
