#pragma once

#include "engine/basics.hpp"

#include <functional>
#include <string>

namespace dunmarrow {

struct AdEvent {
    bool isError = false;
    std::string response;
};

// The advertising library. It draws above the game, and is never asked for test adverts.
class Adverts {
public:
    virtual ~Adverts() = default;

    enum class Provider { adMob, iAd };

    virtual void init(Provider provider, const std::string& id, std::function<void(const AdEvent&)> listener) = 0;

    virtual void loadInterstitial(const std::string& adUnit) = 0;
    virtual void showInterstitial(const std::string& adUnit) = 0;
    virtual void showBanner(Point topLeft, const std::string& adUnit) = 0;
    virtual void hideBanner() = 0;
};

} // namespace dunmarrow
