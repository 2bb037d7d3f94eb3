/*
 * Fills a framed window with text rows and links, and follows touches until a release either opens
 * a link or closes the window. Links are made empty by addLink(), then given their content and
 * measured by the caller, because the list tests touches against their size. Closing has two
 * halves: dismiss() ends the touches and tells the owner, and whoever called it then animates the
 * window away.
 */
#include "campaign/window_credits.hpp"

#include "engine/strings.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr double kLineSize = 14;   // points
constexpr double kLinkShare = 0.5; // only the middle of a row is its link

} // namespace

windowCredits::windowCredits(Game& game, std::function<void()> onDismissed)
    : Modal(game.stage), game_(game), onDismissed_(std::move(onDismissed)), links_(withinBox(kLinkShare)) {
    const double sg = game.scaleGraphics;
    const BuildSettings& settings = game.options.settings;
    // This leaves 20 points free on each side: at a width of 480 and scale 1 the window is 440
    // wide.
    w = game.W - 40 * sg;
    h = 180 * sg;
    addStoneWall(addWindowBody(game, *this, w, h));

    addText(game.get_txt("credits"), {w / 2, 20 * sg}, fontMain, 20 * sg);
    addLine(52, "", settings.makerUrl, "Go to RezudAzere web list");
    addLine(80, game.get_txt("credits_art"), settings.partnerUrl,
            settings.partnerUrl.empty() ? "" : "Go to " + settings.partnerUrl);
    addText(versionLine(), {w / 2, 108 * sg}, fontMain, kLineSize * sg);
    addBanner();

    // Returning true for each event keeps the touch from going on to what lies below.
    touches_ = onTouch([this](const TouchEvent& event) {
        touchHandler(event);
        return true;
    });
}

// y is in points from the window's top. The link has no size of its own yet, so the caller must
// set w and h once the content is in. The action holds its own copy of the url.
FaceItem& windowCredits::addLink(double y, const std::string& url, const std::string& hint) {
    FaceItem& link = add<FaceItem>(Point{w / 2, y * game_.scaleGraphics});
    link.hint_txt = hint;
    link.act = [this, url] { game_.moreGames.openLink(url); };
    links_.add(link);
    return link;
}

void windowCredits::addLine(double y, const std::string& text, const std::string& url, const std::string& hint) {
    FaceItem& link = addLink(y, url, hint);
    // The text is shrunk before it is measured, so the link's box matches what is drawn.
    link.addText(text, {}, fontMain, kLineSize * game_.scaleGraphics).shrinkToFit(w - 4 * kFillInset);
    link.w = link.width();
    link.h = link.height();
}

void windowCredits::addBanner() {
    const auto url = game_.moreGames.getURL(game_.options.settings.promotedGame);
    FaceItem& link = addLink(150, url.value_or(""), url ? "Go to App Page" : "");
    link.addImage(fmt::format("moreRezudAzere/image/banner_{}.png", game_.random.between(1, 2)), {},
                  game_.scaleGraphics / 2);
    link.w = link.width();
    link.h = link.height();
}

std::string windowCredits::versionLine() const {
    const BuildSwitches& options = game_.options;
    // The first letter of the build's name follows the version directly, so that name must not be
    // empty.
    return fmt::format("Version: {}{}, {}x{}x{}.", options.optionsVersion, buildName(options.optionsBuild).front(),
                       numberText(game_.W), numberText(game_.H), numberText(game_.scaleGraphics));
}

void windowCredits::touchHandler(const TouchEvent& event) {
    // The list is given each event, not just the release, so that it can follow a press from its
    // start.
    const FaceItem* link = links_.follow(game_, event);
    if (event.phase != TouchPhase::ended) return;
    // For other publishers a release on a link closes the window like any other.
    if (link && game_.options.optionsPublisher == Publisher::rezudazere) {
        link->run();
    } else {
        dismiss();
        fadeOutAndRemove(300);
    }
}

void windowCredits::dismiss() {
    touches_.cancel();
    onDismissed_();
}

} // namespace dunmarrow
