/*
 * Builds the services around the shell and ties them together. The hooks carry events from the
 * player's progress to achievements, scores and analytics, and purchases are routed to
 * storeGetItem. Scores of every board go through submitScoresExt, which alone checks that the
 * build has that board and a game network.
 */
#include "services/game.hpp"

#include "services/catalogue.hpp"
#include "services/game_listing.hpp"

namespace dunmarrow {

// Members are built in the order of their declaration, not of this list. Those handed *this
// receive a game that is still being built, so their constructors may use only the shell and the
// members declared before them.
Game::Game(Platform& host, BuildSwitches switches)
    : Shell(host, std::move(switches)), network(host.services.network), analytics_mc(options, host.services.analytics),
      social_obj(options, network, stage), _itemAchievement(*this), korviShop(*this), moreGames(*this),
      advertising(*this), console(*this), listing_(std::make_unique<GameListing>(*this)) {
    host.services.listing = *listing_;

    progress.hooks.createAchievement = [this](Achievement achievement) { createAchievement(achievement); };
    progress.hooks.network_submit_score = [this](std::int64_t total) { network_submit_score(total); };
    progress.hooks.lvlWon = [this](const std::string& tag) { analytics_mc.lvlWon(tag); };
    progress.hooks.logevent = [this](const std::string& event) { analytics_mc.logevent(event); };

    // console passes the shop's product ids to its plug-in later, so the items have to be in place
    // first.
    fillCatalogue(korviShop);
    korviShop.buyHandlerSet([this](const ShopItem& item) { storeGetItem(*this, item); });
    korviShop.setAutoShop();
}

// The scenes go first, while the services that they use are still there.
Game::~Game() {
    stage.clear();
}

void Game::submitScoresExt(Board board, std::int64_t value) {
    const std::optional<std::string> id = boardId(options, board);
    if (id && options.options_gamecenter) network.setHighScore(*id, value);
}

void Game::network_submit_heroes() {
    // Without a hero nothing is submitted.
    if (const HeroObj* hero = progress.hero_get_obj())
        submitScoresExt(TABLE_ID_HEROES, packHero(*hero, content.perks, random.between(0, 8)));
}

void Game::network_submit_rooster() {
    // An empty roster is not submitted either.
    if (const auto roster = progress.roster(); !roster.empty()) submitScoresExt(TABLE_ID_ROOSETER, packRoster(roster));
}

void Game::network_submit_medals() {
    submitScoresExt(TABLE_ID_MEDALS, packMedals(progress.login_obj, content.maps));
}

} // namespace dunmarrow
