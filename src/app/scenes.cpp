/*
 * Turns a scene id into a newly built scene, which the caller owns. Most ids go through one
 * template that suits itself to the screen's constructor; the battle has its own function because
 * developer tools are added to it.
 */
#include "app/scenes.hpp"

#include "annex/screen_ability.hpp"
#include "annex/screen_arena.hpp"
#include "annex/screen_game_over.hpp"
#include "annex/screen_options.hpp"
#include "annex/screen_shop.hpp"
#include "battle/screen_game.hpp"
#include "campaign/screen_level_over.hpp"
#include "campaign/screen_map.hpp"
#include "campaign/screen_menu.hpp"
#include "campaign/screen_more.hpp"
#include "devtools/devtools.hpp"
#include "kingdom/screen_city.hpp"
#include "services/game.hpp"

#include <stdexcept>

namespace dunmarrow {

namespace {

template <class Screen>
std::unique_ptr<Scene> make(Game& game, const SceneParams& params) {
    // The choice is made at compile time, and the branch not taken is never instantiated, so a
    // screen with only a Game& constructor still compiles. For such a screen, screenOptions for
    // one, the params are dropped.
    if constexpr (std::is_constructible_v<Screen, Game&, const SceneParams&>)
        return std::make_unique<Screen>(game, params);
    else
        return std::make_unique<Screen>(game);
}

std::unique_ptr<Scene> makeBattle(Game& game, const SceneParams& params) {
    auto battle = std::make_unique<screenGame>(game, params);
    // The tools are added to a finished battle, before the director receives it.
    addDevtools(*battle);
    return battle;
}

} // namespace

std::unique_ptr<Scene> makeScene(Game& game, SceneId id, const SceneParams& params) {
    switch (id) {
    case SceneId::screenMenu: return make<screenMenu>(game, params);
    case SceneId::screenMap: return make<screenMap>(game, params);
    case SceneId::screenLevelOver: return make<screenLevelOver>(game, params);
    case SceneId::screenGame: return makeBattle(game, params);
    case SceneId::screenCity: return make<screenCity>(game, params);
    case SceneId::ScreenMore: return make<ScreenMore>(game, params);
    case SceneId::screenOptions: return make<screenOptions>(game, params);
    case SceneId::screenGameOver: return make<screenGameOver>(game, params);
    case SceneId::screenAbility: return make<screenAbility>(game, params);
    case SceneId::screenShop: return make<screenShop>(game, params);
    case SceneId::screenArena: return make<screenArena>(game, params);
    }
    // Reached only by a value with no case above. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point out a new id.
    throw std::invalid_argument("there is no such scene");
}

} // namespace dunmarrow
