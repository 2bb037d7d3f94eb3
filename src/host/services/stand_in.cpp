#include "host/services/stand_in.hpp"

#include "engine/ports/system.hpp"
#include "engine/stage.hpp"

namespace dunmarrow {
namespace {

// Longer than the game takes to load its profile, so that a returning player is signed in again.
constexpr Millis kAnswerDelay = 200;

} // namespace

void StandIn::later(std::function<void()> answer) {
    host.overlay.after(*this, kAnswerDelay, std::move(answer));
}

std::string StandIn::text(std::string_view key) const {
    return host.listing ? host.listing->text(key) : std::string(key);
}

void StandIn::notify(std::string title, std::string message, std::function<void()> onClosed) {
    host.system.showAlert(std::move(title), std::move(message), {text("local_close")},
                          whileAlive(*this, [onClosed = std::move(onClosed)](std::size_t) { onClosed(); }));
}

} // namespace dunmarrow
