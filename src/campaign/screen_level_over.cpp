/*
 * Shows the outcome of a battle on two pages in turn and settles its accounts when the player
 * leaves. A released key or an ended touch reaches advance(), which turns from the spoils to the
 * army and then goes to the city. The scene keeps its own copies of the level and its statistics,
 * which the pages, payReward() and closeAccounts() are given. state_ moves from spoils to army to
 * closed and does not go back, so however the scene is left, removeAll() does its work once.
 */
#include "campaign/screen_level_over.hpp"

#include "campaign/battle_outcome.hpp"
#include "campaign/result_pages.hpp"
#include "engine/ports/system.hpp"
#include "kit/toasts.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr int kWinsBeforeRating = 3;
// The question is put when the draw is above this, so in about four of ten tries.
constexpr double kRatingAskedAbove = 0.6; // of a random draw

// Nothing on builds whose store takes no ratings.
std::optional<std::string> storePage(const BuildSwitches& options) {
    switch (options.optionsBuild) {
    case Build::amazon: return options.settings.amazonStoreUrl;
    case Build::ios: return options.settings.appStoreUrl;
    case Build::android: return options.settings.googlePlayUrl;
    default: return std::nullopt;
    }
}

} // namespace

screenLevelOver::screenLevelOver(Game& game, const SceneParams& params)
    : Scene(game.stage), game_(game), level_obj_(params.level_obj), stats_obj_(params.stats_obj) {
    addBackdrop(game, *this, 0.3);
    addScreenFrame(game, *this);
    game.toasts().standAsideFor(*this);
    if (level_obj_.win > 1 && level_obj_.hired < 1) game.createAchievement(Achievement::OneHeroArmy);
    // Comes before payReward() and the spoils page, so both work with the added kills, losses and
    // silver.
    if (game.options.options_debug) addSampleData();

    page_ = &add<SpoilsPage>(game, level_obj_, stats_obj_, payReward(game, level_obj_));
    game.showHint(game.options.options_console ? "press_any_to_continue" : "tap_to_close");
    game.progress.saveData();
    game.game_art.releaseArt();
    game.music_stop();
    game.sound_play(level_obj_.win > 0 ? "map_win" : "map_lost");

    // Acts on release alone, or one key stroke would turn two pages.
    onKey([this](const KeyEvent& event) {
        if (!event.isDown()) advance();
    });
    onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) advance();
        return false;
    });
    if (!game.progress.login_obj.noads) {
        game.ads_show();
        game.ads_load();
    }
}

// So that a developer sees every step.
void screenLevelOver::addSampleData() {
    using enum UnitType;
    for (const UnitType type :
         {giant_rat, goblin_warrior, goblin_shaman, goblin_warrior, dragon, dragon, dragon, dragon})
        stats_obj_.kills_list.push_back(type);
    for (const UnitType type : {paladin, mag_black, tax_collector, mag_black, dwarrior})
        stats_obj_.lost_list.push_back(type);
    // A draw of 0.5 adds 500 + 499.5 = 999.5, so the sums need not be whole.
    for (double* silver : {&level_obj_.silver_city, &level_obj_.silver_taxes, &level_obj_.silver_kills})
        *silver += 500 + 999 * game_.random.uniform();
}

void screenLevelOver::advance() {
    // Input that arrives after the scene has been left does nothing.
    if (state_ == State::closed) return;
    game_.sound_play("pack_listing");
    if (state_ == State::spoils)
        turnToArmy();
    else
        leave();
}

void screenLevelOver::turnToArmy() {
    state_ = State::army;
    // The old page must finish before page_ is pointed at the army page, because removeAll()
    // finishes just the page that page_ holds.
    page_->finish();
    slideAway(*page_, -game_.W, 300, Easing::outQuad);
    page_ = &add<ArmyPage>(game_, level_obj_, stats_obj_);
}

void screenLevelOver::leave() {
    // Goes first, so that the accounts are closed and saved before the advertisement, the city and
    // the rating question.
    removeAll();
    game_.ads_show_interstitial();
    game_.show_city();
    game_.network_submit_medals();
    askForRating();
}

void screenLevelOver::removeAll() {
    // leave() calls this and beforeExit() calls it too. Without the check the accounts would be
    // closed twice.
    if (state_ == State::closed) return;
    // A player who leaves from the spoils still gets both pages finished before closeAccounts().
    // turnToArmy() sets the state to army, so closed has to be set after it.
    if (state_ == State::spoils) turnToArmy();
    state_ = State::closed;
    page_->finish();

    game_.ads_hide();
    closeAccounts(game_.progress, level_obj_, stats_obj_);
    game_.progress.saveData();
    game_.network_submit_heroes();
    game_.playMenuMusic();
    game_.removeHint();
}

void screenLevelOver::askForRating() {
    Game& game = game_;
    if (!game.options.options_twitter || game.progress.login_obj.rated) return;
    if (game.progress.login_obj_get_wins() < kWinsBeforeRating || game.random.uniform() <= kRatingAskedAbove) return;

    const auto page = storePage(game.options);
    if (!page) {
        // With no store page to open, this ends the question for good: later calls stop at the
        // first check.
        game.progress.login_obj.rated = true;
        return;
    }
    // The answer comes after this scene is gone.
    const auto onChoice = [&game, page = *page](std::size_t button) {
        // Either answer counts as rated, so a refusal is not followed by another request.
        game.progress.login_obj.rated = true;
        if (button == 0) game.moreGames.openLink(page);
    };
    game.platform.system.showAlert(game.get_txt("rate_title"), game.get_txt("rate_plea"),
                                   {game.get_txt("rate_yes"), game.get_txt("rate_no")},
                                   whileAlive(game.mainGroup, onChoice));
}

} // namespace dunmarrow
