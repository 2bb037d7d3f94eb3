#pragma once

#include "engine/ports/platform_services.hpp"

namespace dunmarrow {

class Dialogs;
class Documents;
class Stage;

// What the host lends to its stand-ins.
struct StandInContext {
    Stage& overlay; // the host's own stage, above the game
    Dialogs& dialogs;
    Documents& documents;
    const Ref<Listing>& listing;
};

// The base of the local stand-ins for services that only a real device has.
class StandIn : public Owner {
protected:
    explicit StandIn(const StandInContext& context) : host(context) {}

    // Answers after a short delay, as a real service would. Answers keep their order.
    void later(std::function<void()> answer);

    // The game's text for the key, in the player's language.
    std::string text(std::string_view key) const;

    // A dialog that offers an action and "Cancel".
    void ask(std::string title, std::string message, std::string action,
             const std::function<void(bool agreed)>& onAnswer);
    // A dialog with one button.
    void notify(
        std::string title, std::string message, const std::function<void()>& onClosed = [] {});

    const StandInContext host;
};

} // namespace dunmarrow
