#pragma once

#include "engine/group.hpp"
#include "host/services/stand_in.hpp"

namespace dunmarrow {

// An advertising library whose only client is the game itself. The banner lets touches through; an
// interstitial shows once for each time it was loaded.
class LocalAdverts : public Adverts, StandIn {
public:
    explicit LocalAdverts(const StandInContext& context) : StandIn(context) {}

    // Answers with an error when the build has no id.
    void init(Provider provider, const std::string& id, std::function<void(const AdEvent&)> listener) override;
    void loadInterstitial(const std::string&) override { interstitialLoaded_ = true; }
    void showInterstitial(const std::string& adUnit) override;
    void showBanner(Point topLeft, const std::string& adUnit) override;
    void hideBanner() override;

private:
    bool interstitialLoaded_ = false;
    Ref<Group> banner_;
};

} // namespace dunmarrow
