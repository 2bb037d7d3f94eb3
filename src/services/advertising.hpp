#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Adverts;
class Game;

// Banners and interstitials. Where the advertising library has no banner, or the build has no library, a banner
// for another of the maker's games takes its place.
class Advertising : public Owner {
public:
    explicit Advertising(Game& game) : game_(game) {}

    // Starts the library on the builds that carry adverts.
    void start();

    // Shows a banner with its top at y, or at the bottom. Gives the network banner's y, or the centre of a
    // cross-promotion banner, or else the y that it was given.
    std::optional<double> ads_show(std::optional<double> y = std::nullopt);
    void ads_hide();
    void ads_load();
    void ads_show_interstitial();
    // Drawn anew at each call.
    const std::string& ads_get_admob_id();

private:
    bool providerAllowed() const;
    std::optional<double> showCrossPromotion(std::optional<double> y);

    Game& game_;
    Adverts* library_ = nullptr; // until it is started, and after its first error
    Ref<Group> crossPromotion_;
};

} // namespace dunmarrow
