#pragma once

#include "engine/ports/platform_services.hpp"

namespace dunmarrow {

class Game;

// Describes the running game's products, boards and achievements to the host. The game owns it.
class GameListing : public Listing {
public:
    explicit GameListing(const Game& game) : game_(game) {}

    std::string text(std::string_view key) const override;
    std::optional<StoreProduct> product(std::string_view productId) const override;
    std::vector<Titled> boards() const override;
    std::vector<Titled> achievements() const override;

private:
    const Game& game_;
};

} // namespace dunmarrow
