/*
 * Shows a half-transparent backing and a spinner at once, and the picture as soon as there is one.
 * A cached picture is added in the constructor, and otherwise the download hands it over later, so
 * both ways end in showPicture.
 */
#include "services/item_banner.hpp"

#include "kit/windows.hpp"
#include "services/more_games.hpp"

#include <cmath>

namespace dunmarrow {
namespace {

constexpr Millis kSpinnerPeriod = 1000;
constexpr Millis kPictureFade = 500;

} // namespace

ItemBanner::ItemBanner(Stage& stage, MoreGames& moreGames, const std::string& imageAddress, std::string link)
    : Group(stage) {
    addRect({}, kBannerSize).alpha = 0.5;
    addSpinner(*this, {}, kSpinnerPeriod);
    if (const auto picture = moreGames.cachedPicture(imageAddress))
        showPicture(picture);
    else
        moreGames.downloadPicture(imageAddress, *this, [this](const auto& downloaded) { showPicture(downloaded); });

    onTouch([&moreGames, link = std::move(link)](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) moreGames.openLink(link);
        return false;
    });
}

void ItemBanner::showPicture(const std::shared_ptr<const Picture>& picture) {
    // A failed download answers with null, and the spinner then goes on turning.
    if (!picture) return;
    Image& image = add<Image>(picture);
    image.stretchTo(kBannerSize);
    fadeIn(image, kPictureFade);
}

Image& addSpinner(Group& parent, Point at, Millis period) {
    Image& icon = parent.addImage("moreRezudAzere/image/icoLoading.png", at);
    // The remainder keeps the angle below 360. With a period of 1000, a frame of 250 turns the
    // icon by 90 degrees.
    icon.onFrame([&icon, period](Millis dt) { icon.rotation = std::fmod(icon.rotation + 360 * dt / period, 360); });
    return icon;
}

} // namespace dunmarrow
