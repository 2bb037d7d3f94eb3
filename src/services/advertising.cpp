/*
 * Decides which banner is shown, the advertising network's or one for another game, and passes
 * interstitial calls to the network's library. start sets the library pointer where the switches
 * allow it, and the first error clears it for good, after which ads_show falls back to
 * cross-promotion, except on zestwood builds.
 */
#include "services/advertising.hpp"

#include "services/game.hpp"
#include "services/item_banner.hpp"

namespace dunmarrow {
namespace {

constexpr double kNetworkBannerHeight = 66;
constexpr double kCrossPromotionShare = 0.49;
constexpr double kMakersShare = 0.5;

} // namespace

bool Advertising::providerAllowed() const {
    return game_.options.options_ads_iads || game_.options.options_ads_admob;
}

void Advertising::start() {
    BuildSwitches& options = game_.options;
    if (!options.options_ads || !providerAllowed()) return;

    const auto listener = whileAlive(*this, [this](const AdEvent& event) {
        if (!event.isError) return;
        game_.show_msg(event.response);
        game_.options.options_ads_iads = game_.options.options_ads_admob = false;
        if (library_) library_->hideBanner(); // nothing could hide it afterwards
        library_ = nullptr;
    });
    // Set before init, because the listener may clear it from within that call. The options are
    // held by reference, so the switches that the listener clears then also skip the second init.
    library_ = &game_.platform.services.adverts;
    if (options.options_ads_admob) library_->init(Adverts::Provider::adMob, options.settings.makerAdUnit, listener);
    if (options.options_ads_iads) library_->init(Adverts::Provider::iAd, options.settings.bundleId, listener);
}

const std::string& Advertising::ads_get_admob_id() {
    const BuildSwitches& options = game_.options;
    // On pinehollow builds a draw of 0.7 picks the publisher's unit and 0.3 the maker's. Other
    // builds use the maker's without a draw.
    const bool publishers = options.optionsPublisher == Publisher::pinehollow && game_.random.uniform() > kMakersShare;
    return publishers ? options.settings.publisherAdUnit : options.settings.makerAdUnit;
}

std::optional<double> Advertising::ads_show(std::optional<double> y) {
    ads_hide();
    const double top = y.value_or(game_.H - kNetworkBannerHeight);
    // These builds never show cross-promotion: without a provider, or with noads set, there is no
    // banner at all.
    if (game_.options.optionsPublisher == Publisher::zestwood) {
        if (!providerAllowed() || game_.progress.login_obj.noads) return y;
        if (library_) library_->showBanner({0, top}, "");
        return top;
    }
    // With a library, a draw of 0.3 gives cross-promotion and 0.8 the network banner.
    if (!library_ || game_.random.uniform() <= kCrossPromotionShare) return showCrossPromotion(y);
    library_->showBanner({0, top}, ads_get_admob_id());
    return top;
}

std::optional<double> Advertising::showCrossPromotion(std::optional<double> y) {
    crossPromotion_ = game_.moreGames.getBanner(game_.mainGroup);
    if (!crossPromotion_) return y;
    // The banner is placed by its centre, so half its scaled height is added to bring its top to
    // y. Without a y it stays where getBanner put it.
    if (y) crossPromotion_->y = *y + kBannerSize.h * crossPromotion_->yScale / 2;
    return crossPromotion_->y;
}

void Advertising::ads_hide() {
    if (library_) library_->hideBanner();
    if (crossPromotion_) crossPromotion_->removeSelf();
}

void Advertising::ads_load() {
    if (library_ && game_.options.options_ads_admob) library_->loadInterstitial(ads_get_admob_id());
}

void Advertising::ads_show_interstitial() {
    if (library_ && game_.options.options_ads_admob && !game_.progress.login_obj.noads)
        library_->showInterstitial(ads_get_admob_id());
}

} // namespace dunmarrow
