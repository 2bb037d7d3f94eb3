#pragma once

#include "engine/ports/adverts.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/ports/console_plugin.hpp"
#include "engine/ports/game_network.hpp"
#include "engine/ports/http.hpp"
#include "engine/ports/store.hpp"
#include "engine/ref.hpp"

#include <string_view>

namespace dunmarrow {

// What a real store or network knows about the game from its developer's console, in the player's language.
// The running game answers for it, so that the local stand-ins have something to show.
class Listing : public Owner {
public:
    virtual ~Listing() = default;

    struct Titled {
        std::string id;
        std::string title;
    };

    virtual std::string text(std::string_view key) const = 0;
    virtual std::optional<StoreProduct> product(std::string_view productId) const = 0;
    // The boards that are meant to be read by people.
    virtual std::vector<Titled> boards() const = 0;
    virtual std::vector<Titled> achievements() const = 0;
};

// The services of the world outside. The host owns them and outlives the game.
struct PlatformServices {
    Http& http;
    GameNetwork& network;
    Store& store;
    Adverts& adverts;
    Analytics& analytics;
    ConsolePlugin& console;
    Ref<Listing>& listing; // the game sets it
};

} // namespace dunmarrow
