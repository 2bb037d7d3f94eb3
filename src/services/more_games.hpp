#pragma once

#include "engine/pictures.hpp"
#include "engine/ref.hpp"

#include <optional>

namespace dunmarrow {

class Game;
class Group;
struct HttpResponse;
struct xml_node;

// One game of the list, with its links for this build. A text that the list leaves out is empty.
struct PromotedGame {
    std::string name;
    std::string img;
    std::string banner;
    std::string storeLink; // from the attribute that this build's store has of old, such as "androidurl"
    std::string buildLink; // from the attribute named like the build
    std::string descShort;
    std::vector<std::string> descAddX;
};

// The list of the maker's other games. It comes from a two-day cache, from the web or from the shipped
// fallback, and nothing in it is trusted: it can neither choose a file to write nor a program to run.
class MoreGames : public Owner {
public:
    explicit MoreGames(Game& game);

    bool more_games_looked = false; // the screen was opened in this run
    // Runs in place of moregames_callback when the screen is left.
    std::function<void()> exitCallback;
    void setCallback(std::function<void()> onExit) { exitCallback = std::move(onExit); }

    // Without an address, asks the build's more-games host.
    void loadMoreGamesXML(const std::optional<std::string>& address = std::nullopt);
    // Empty until the list is there.
    const std::vector<PromotedGame>& games() const { return moregamesXml_; }

    // The store link of the game of that name.
    std::optional<std::string> getURL(std::string_view name) const;
    // Adds a banner for a random other game at the bottom of the screen; null when there is none to offer.
    Group* getBanner(Group& parent);

    // Opens a web or store address, and ignores any other.
    void openLink(const std::string& link);

    using PictureHandler = std::function<void(const std::shared_ptr<const Picture>&)>;
    // The picture of that address, when it was downloaded before.
    std::shared_ptr<const Picture> cachedPicture(std::string_view address) const;
    // Answers in a later frame, while the owner lives; with null when the download failed.
    void downloadPicture(const std::string& address, const Owner& owner, PictureHandler onDone);

private:
    bool loadCache();
    void moreGamesLoaderHandler(const HttpResponse& response);
    void loadFallback();
    bool adopt(const xml_node& document);
    std::shared_ptr<const Picture> keepPicture(const std::string& name, const HttpResponse& response);

    Game& game_;
    std::vector<PromotedGame> moregamesXml_;
};

} // namespace dunmarrow
