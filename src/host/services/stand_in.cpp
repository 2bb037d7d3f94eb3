#include "host/services/stand_in.hpp"

#include "host/dialogs.hpp"

namespace dunmarrow {
namespace {

// Longer than the game takes to load its profile, so that a returning player is signed in again.
constexpr Millis kAnswerDelay = 200;

} // namespace

void StandIn::later(std::function<void()> answer) {
    host.overlay.after(*this, kAnswerDelay, std::move(answer));
}

std::string StandIn::text(std::string_view key) const {
    // The listing is looked up at each call, so one that arrives later is used from then on. Until
    // then the key itself is shown.
    return host.listing ? host.listing->text(key) : std::string(key);
}

// The callback is captured by value, since the dialog answers after this call has returned and the
// reference may be gone.
void StandIn::notify(std::string title, std::string message, const std::function<void()>& onClosed) {
    host.dialogs.show({.title = std::move(title),
                       .message = std::move(message),
                       .buttons = {text("local_close")},
                       .onChoice = whileAlive(*this, [onClosed](std::size_t) { onClosed(); })});
}

// The order of the buttons carries the meaning: the action is number 0, and any other number
// counts as a refusal.
void StandIn::ask(std::string title, std::string message, std::string action,
                  const std::function<void(bool)>& onAnswer) {
    host.dialogs.show({.title = std::move(title),
                       .message = std::move(message),
                       .buttons = {std::move(action), text("cancel")},
                       .onChoice = whileAlive(*this, [onAnswer](std::size_t button) { onAnswer(button == 0); })});
}

} // namespace dunmarrow
