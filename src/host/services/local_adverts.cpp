/*
 * Shows the game's own adverts, an interstitial as a dialog for which a load must come first, and
 * a banner as a group on the overlay stage.
 */
#include "host/services/local_adverts.hpp"

#include "host/dialogs.hpp"

namespace dunmarrow {
namespace {

constexpr Size kBanner{420, 60};
constexpr double kMargin = 3;
constexpr double kPadding = 12;
constexpr Color kPlate = Color::fromBytes(28, 40, 66);
constexpr Color kGold = Color::fromBytes(232, 188, 92);

} // namespace

void LocalAdverts::init(Provider, const std::string& id, std::function<void(const AdEvent&)> listener) {
    if (id.empty()) later([listener] { listener({.isError = true, .response = "Adverts: this build has no id."}); });
}

void LocalAdverts::showInterstitial(const std::string&) {
    // Clears the flag as it reads it, so a second show without a new load does nothing.
    if (!std::exchange(interstitialLoaded_, false)) return;
    host.dialogs.show({.title = text("local_advert"),
                       .message = text("local_advert_slogan"),
                       .buttons = {text("local_close")},
                       .picture = "image/gui/splash_6.png"});
}

void LocalAdverts::showBanner(Point topLeft, const std::string&) {
    hideBanner();
    // The group stands at the banner's centre: with topLeft at 0, 0 that is 213, 33, which leaves
    // a margin of 3.
    banner_ = host.overlay.root().addGroup(topLeft + Point{kBanner.w / 2 + kMargin, kBanner.h / 2 + kMargin});
    banner_->toBack(); // under any dialog
    Rect& plate = banner_->addRoundedRect({}, kBanner, 8, kPlate);
    plate.stroke = kGold;
    plate.strokeWidth = 2;
    banner_->addText(text("local_advert"), {0, -16}, fontNumbers, 16).fill = kGold;
    // The slogan may be 396 wide, the plate less 12 on either side.
    banner_->addText(text("local_advert_slogan"), {0, 9}, fontMain, 26).shrinkToFit(kBanner.w - 2 * kPadding);
}

void LocalAdverts::hideBanner() {
    if (banner_) banner_->removeSelf();
}

} // namespace dunmarrow
