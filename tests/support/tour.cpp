/*
 * Takes a running game straight to a city window or the end of a battle, and checks that its
 * stored progress can be read again. Screens are reached by casting the director's current
 * handler, which gives null on a different screen. endBattle() goes through runningField(), so it
 * does nothing unless a loaded, undecided battle is showing.
 */
#include "support/tour.hpp"

#include "battle/field/field.hpp"
#include "battle/hud/hud.hpp"
#include "battle/screen_game.hpp"
#include "engine/files.hpp"
#include "kingdom/screen_city.hpp"
#include "rules/profile_file.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

template <class Screen>
Screen* current(Player& player) {
    // The exit test comes first, so the director is not asked for a screen after the game has
    // exited.
    return player.exited() ? nullptr : dynamic_cast<Screen*>(player.game().director.getCurrHandler());
}

} // namespace

std::string sampleProfile(std::string_view name) {
    return Resources(DUNMARROW_FUZZ_SEEDS).require(fmt::format("profile/{}.json", name));
}

void openCityWindow(Player& player, std::string_view name) {
    if (player.exited()) player.restart();
    // The scene has to change before the cast, which gives null on other screens.
    player.scene("screenCity");
    current<screenCity>(player)->open_wnd(std::string(name));
}

Field* runningField(Player& player) {
    screenGame* battle = current<screenGame>(player);
    return battle && battle->isLoaded() && !battle->field.hasEnded() ? &battle->field : nullptr;
}

void resumeBattle(Player& player) {
    current<screenGame>(player)->hud().pause.resume();
}

void endBattle(Player& player, bool win) {
    Field* field = runningField(player);
    if (!field) return;
    // A paused battle is set going again, because the wait below needs it to run on to its
    // results.
    resumeBattle(player);
    field->gameEndHandler(win);
    if (!player.waitUntil([&] { return player.sceneName() != "screenGame"; }, 60'000))
        throw std::runtime_error("a decided battle does not end");
}

void checkNothingIsLost(Player& player) {
    Game& game = player.game();
    // Before a profile is loaded there is nothing to compare. A missing battle save also passes.
    if (!game.progress.loaded()) return;
    if (!decodeProfile(game.progress.profileJson(), game.content.maps, game.options.optionsVersion))
        throw std::runtime_error("the profile cannot be read back");
    if (const auto save = game.loadFile(kBattleSave); save && !game.hooks.checkBattleSave(*save))
        throw std::runtime_error("the battle save cannot be resumed");
}

} // namespace dunmarrow
