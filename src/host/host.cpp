/*
 * Stands between the platform and the game, and decides which of the two, the game's stage or the
 * host's own overlay, gets each event. Touches and keys are remembered by where they began, so
 * that one gesture or key press is not split between them when a dialog opens or closes midway.
 * start must come before the calls that step the game or send it events, as it sets the stage they
 * use.
 */
#include "host/host.hpp"

#include "engine/log.hpp"
#include "host/sdl.hpp"

#include <malloc.h>

#include <csignal>

namespace dunmarrow {

Host::Host(Setup setup)
    : setup_(std::move(setup)), documents_(setup_.documents), pictures_(setup_.resources),
      typesetter_(setup_.resources), overlay_(pictures_, typesetter_, setup_.screen), dialogs_(overlay_),
      services_(overlay_, dialogs_, documents_), platform_{.resources = setup_.resources,
                                                           .documents = documents_,
                                                           .pictures = pictures_,
                                                           .fonts = typesetter_,
                                                           .audio = setup_.audio,
                                                           .system = *this,
                                                           .calendar = setup_.calendar,
                                                           .services = services_.ports,
                                                           .screen = setup_.screen,
                                                           .seed = setup_.seed} {
    std::signal(SIGXFSZ, SIG_IGN); // a save that outgrows the user's limit is to fail, not to end the game
}

void Host::start(Stage& game) {
    // Only pointed to, so the caller must keep the stage alive while the host runs.
    game_ = &game;
    send(SystemEvent::start);
}

void Host::step(Millis dt) {
    overlay_.step(dt);
    services_.http.poll();
    // The game stands still while the store is asking, but the overlay and the network go on.
    if (!services_.store.isAsking()) game_->step(dt);
}

// A touch that starts on anything of the host's belongs to the host until it ends.
void Host::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        bool passedThrough = false;
        const Owner listening;
        overlay_.onTouch(listening, [&](const TouchEvent&) { return passedThrough = true; });
        // Read before the overlay gets the touch, which may close the dialog: that touch must not
        // reach the game as well.
        const bool modal = dialogs_.isOpen();
        overlay_.touch(event);
        if (modal || !passedThrough) {
            gameFingers_.erase(event.id);
            return;
        }
        gameFingers_.insert(event.id);
    } else if (!gameFingers_.contains(event.id)) {
        return overlay_.touch(event);
    }
    if (!event.isDown()) gameFingers_.erase(event.id);
    game_->touch(event);
}

void Host::key(const KeyEvent& event) {
    if (event.isDown() && !dialogs_.isOpen()) gameKeys_.insert(event.key);
    // A release follows its press to the game even if a dialog has opened since, or the key would
    // seem stuck there. The erase stands first so that it runs whether or not a dialog is open.
    const bool forGame = event.isDown() ? !dialogs_.isOpen() : gameKeys_.erase(event.key) > 0 || !dialogs_.isOpen();
    if (forGame && services_.console.feed(event)) return;
    (forGame ? *game_ : overlay_).key.emit(event);
}

void Host::axis(const AxisEvent& event) {
    if (!dialogs_.isOpen() && !services_.console.feed(event)) game_->axis.emit(event);
}

void Host::resize(Size size) {
    overlay_.resize(size);
    game_->resize(size);
}

void Host::send(SystemEvent event) {
    game_->system.emit(event);
}

MemoryUse Host::memoryUse() const {
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the heap, and glibc counts them in hblkhd.
    return {heap.uordblks + heap.hblkhd, setup_.textureBytes ? setup_.textureBytes() : 0};
}

void Host::openURL(const std::string& url) {
    logLine("openURL: {}", url);
    if (setup_.openURL) setup_.openURL(url);
}

void Host::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                     std::function<void(std::size_t)> onChoice) {
    dialogs_.show({std::move(title), std::move(message), std::move(buttons), std::move(onChoice)});
}

void Host::keepAwake(bool awake) {
    if (setup_.keepAwake) setup_.keepAwake(awake);
}

std::filesystem::path findResources() {
    const SdlPointer<char, SDL_free> programFolder(SDL_GetBasePath());
    // A program in /opt/game/bin finds /opt/game/assets. If SDL cannot tell the folder, the
    // working directory takes its place.
    return (std::filesystem::path(programFolder ? programFolder.get() : ".") / ".." / "assets").lexically_normal();
}

} // namespace dunmarrow
