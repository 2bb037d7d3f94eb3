#include "app/scenes.hpp"

#include "battle/screen_game.hpp"
#include "campaign/screen_level_over.hpp"
#include "campaign/screen_map.hpp"
#include "campaign/screen_menu.hpp"
#include "campaign/screen_more.hpp"
#include "kingdom/screen_city.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

template <class Screen>
std::unique_ptr<Scene> make(Game& game, const SceneParams& params) {
    if constexpr (std::is_constructible_v<Screen, Game&, const SceneParams&>)
        return std::make_unique<Screen>(game, params);
    else if constexpr (std::is_constructible_v<Screen, Game&>)
        return std::make_unique<Screen>(game);
    else
        return std::make_unique<Screen>(game.stage);
}

} // namespace

std::unique_ptr<Scene> makeScene(Game& game, SceneId id, const SceneParams& params) {
    switch (id) {
    case SceneId::screenMenu: return make<screenMenu>(game, params);
    case SceneId::screenMap: return make<screenMap>(game, params);
    case SceneId::screenLevelOver: return make<screenLevelOver>(game, params);

    case SceneId::screenGame: return make<screenGame>(game, params);

    case SceneId::screenCity: return make<screenCity>(game, params);

    case SceneId::ScreenMore: return make<ScreenMore>(game, params);

    case SceneId::screenOptions: break;
    case SceneId::screenGameOver: break;
    case SceneId::screenAbility: break;
    case SceneId::screenShop: break;
    case SceneId::screenArena: break;
    }
    return make<Scene>(game, params);
}

} // namespace dunmarrow
