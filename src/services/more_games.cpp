/*
 * Loads a list of promoted games and serves links, banners and pictures from it. loadMoreGamesXML
 * tries the stored copy first, then the web, then the shipped list, and all three pass through
 * adopt, which replaces the list in memory. Web answers come later, so callers may find the list
 * empty until then. Banner pictures take their own path: cachedPicture reads them from the
 * documents, and downloadPicture fetches and stores those that are missing.
 */
#include "services/more_games.hpp"

#include "engine/error.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/ports/calendar.hpp"
#include "engine/ports/system.hpp"
#include "engine/strings.hpp"
#include "engine/xml_json.hpp"
#include "rules/stored_value.hpp"
#include "services/addresses.hpp"
#include "services/game.hpp"
#include "services/item_banner.hpp"

namespace dunmarrow {
namespace {

constexpr std::string_view kListPath = "/moreigames/moregames.xml";
constexpr std::string_view kFallbackList = "moreRezudAzere/moregames.xml";
constexpr std::string_view kDateFile = "moredate";
constexpr std::string_view kListFile = "morexml";
constexpr int kCacheDays = 2;
constexpr std::size_t kLongestLine = 400; // characters; setting a megabyte in type would stall the game

std::string_view storeAttribute(Build build) {
    switch (build) {
    case Build::ios: return "url";
    case Build::android: return "androidurl";
    case Build::amazon: return "amazonurl";
    default: return "";
    }
}

PromotedGame readGame(const xml_node& node, Build build) {
    // A missing attribute reads as empty, which the later checks for links and banners take as
    // having none.
    const auto attribute = [&](std::string_view name) { return node.find(name) ? *node.find(name) : ""; };
    const auto shortened = [](const std::string& text) { return std::string(firstCharacters(text, kLongestLine)); };
    PromotedGame game{.name = shortened(attribute("name")),
                      .img = attribute("img"),
                      .banner = attribute("banner"),
                      .storeLink = attribute(storeAttribute(build)),
                      .buildLink = attribute(buildName(build)),
                      .descShort = {},
                      .descAddX = {}};
    if (const xml_node* line = get_xml_by_cname(node, "descShort")) game.descShort = shortened(line->value);
    if (const xml_node* lines = get_xml_by_cname(node, "descAddX"))
        for (const xml_node& line : lines->child)
            game.descAddX.push_back(shortened(line.value));
    return game;
}

// Empty when the game has none for this build.
const std::string& linkOf(const PromotedGame& game) {
    return game.storeLink.empty() ? game.buildLink : game.storeLink;
}

// The bounds themselves belong to the middle sizes: 800 gives 0.75, while 900 and 1600 give 1. At
// 0.75 the banner is 546 wide.
double bannerScale(double screenWidth) {
    if (screenWidth > 1600) return 2;
    if (screenWidth < 800) return 0.5;
    return screenWidth < 900 ? 0.75 : 1;
}

} // namespace

MoreGames::MoreGames(Game& game) : game_(game) {
    logLine("screenMore 1.90");
}

void MoreGames::loadMoreGamesXML(const std::optional<std::string>& address) {
    // A cached list that is recent enough ends the load here, even when the caller gave an
    // address.
    if (loadCache()) return;
    const std::string& host = game_.options.settings.moreGamesHost;
    if (!address && host.empty()) return loadFallback();
    game_.platform.services.http.get(
        address.value_or(host + std::string(kListPath)),
        whileAlive(*this, [this](const HttpResponse& response) { moreGamesLoaderHandler(response); }));
}

// The date must be of this year and at most two days away in either direction: a list stored on
// day 100 serves from day 98 to day 102. One stored on 31 December is out of date the next day,
// because the year differs. A missing or unreadable date counts as no cache.
bool MoreGames::loadCache() {
    const Json date = parseJson(game_.loadFile(kDateFile).value_or("")).value_or(Json());
    const DateTime today = game_.platform.calendar.now();
    const std::optional<int> day = storedInt(storedField(date, "yday"));
    if (storedInt(storedField(date, "year")) != today.year || !day || std::abs(*day - today.dayOfYear) > kCacheDays)
        return false;
    const std::optional<xml_node> document = xmlFromJson(game_.loadFile(kListFile).value_or(""));
    // A stored document without a list of games also counts as no cache, so the caller goes on to
    // the web.
    return document && adopt(*document);
}

void MoreGames::moreGamesLoaderHandler(const HttpResponse& response) {
    std::optional<xml_node> document;
    try {
        if (response.succeeded()) document = parseXml(response.body, kListPath);
    } catch (const DataError& error) {
        logLine("moreGamesLoaderHandler: {}", error.what());
    }
    // A failed request, unreadable text and a document without a list all end in the fallback.
    // Since this comes before saving, such an answer does not replace the cache.
    if (!document || !adopt(*document)) return loadFallback();

    const DateTime today = game_.platform.calendar.now();
    // The date is written only after the list was saved. A new date beside an unsaved list would
    // keep an old list in use.
    if (game_.saveFile(kListFile, xmlToJson(*document)))
        game_.saveFile(kDateFile, jsonText({{"year", today.year}, {"yday", today.dayOfYear}}));
}

void MoreGames::loadFallback() {
    adopt(parseXml(game_.platform.resources.require(kFallbackList), kFallbackList));
}

// False for a document that is not a list of games, such as an error page.
bool MoreGames::adopt(const xml_node& document) {
    const xml_node* list = get_xml_by_cname(document, "games");
    // Returning before the clear leaves the earlier list as it was.
    if (!list) return false;
    // References taken from games() do not outlive this.
    moregamesXml_.clear();
    for (const xml_node& node : list->child)
        moregamesXml_.push_back(readGame(node, game_.options.optionsBuild));
    return true;
}

std::optional<std::string> MoreGames::getURL(std::string_view name) const {
    // An entry without a link is passed over, so a later one of the same name can still answer.
    for (const PromotedGame& game : moregamesXml_)
        if (game.name == name && !linkOf(game).empty()) return linkOf(game);
    return std::nullopt;
}

Group* MoreGames::getBanner(Group& parent) {
    std::vector<const PromotedGame*> candidates;
    // An entry needs both a picture and a link to be offered, and one named moregamesName is left
    // out. The pointers lead into moregamesXml_, so they must be used before the next adopt.
    for (const PromotedGame& game : moregamesXml_)
        if (game.name != moregamesName && !game.banner.empty() && !linkOf(game).empty()) candidates.push_back(&game);
    if (candidates.empty()) return nullptr;

    const PromotedGame& chosen = *game_.random.pick(candidates);
    Group& banner = parent.add<ItemBanner>(*this, chosen.banner, linkOf(chosen));
    banner.setScale(bannerScale(game_.W));
    // The banner lies about its origin, so its centre goes half its scaled height above the bottom
    // edge: 22.5 at scale 0.5, and 90 at scale 2.
    banner.setPosition({game_.W / 2, game_.H - kBannerSize.h * banner.yScale / 2});
    return &banner;
}

void MoreGames::openLink(const std::string& link) {
    // Links come from a downloaded list, so the system is handed only those that pass this check.
    if (isWebOrStoreLink(link))
        game_.platform.system.openURL(link);
    else if (!link.empty())
        logLine("openLink: refused a link that leads neither to the web nor to a store");
}

std::shared_ptr<const Picture> MoreGames::cachedPicture(std::string_view address) const {
    // keepPicture passes a file name here instead of an address, so imageFileName must give such a
    // name back unchanged.
    const std::optional<std::string> name = imageFileName(address);
    if (!name || !game_.platform.documents.exists(*name)) return nullptr;
    return game_.stage.pictures.loadDocument(game_.platform.documents, *name);
}

void MoreGames::downloadPicture(const std::string& address, const Owner& owner, PictureHandler onDone) {
    // The answer is tied to the owner, but the request below is tied to this object. When a banner
    // goes away early its handler is not run, yet the picture is still stored for the next one.
    auto answer = whileAlive(owner, std::move(onDone));
    if (const std::optional<std::string> name = imageFileName(address)) {
        game_.platform.services.http.get(address, whileAlive(*this, [=, this](const HttpResponse& response) mutable {
                                             answer(keepPicture(*name, response));
                                         }));
    } else {
        // An address that yields no file name is answered through the stage, so that the handler
        // does not run inside this call.
        game_.stage.after(*this, 0, [answer]() mutable { answer(nullptr); });
    }
}

// Pictures are never fetched twice, so an answer that is no picture must not stay on the disk.
std::shared_ptr<const Picture> MoreGames::keepPicture(const std::string& name, const HttpResponse& response) {
    // Two banners may ask for the same picture before either answer is in. The second answer then
    // uses the file that the first one stored.
    if (auto meanwhile = cachedPicture(name)) return meanwhile;
    if (!response.succeeded() || !game_.saveFile(name, response.body)) return nullptr;
    auto picture = cachedPicture(name);
    if (!picture) game_.removeFile(name);
    return picture;
}

} // namespace dunmarrow
