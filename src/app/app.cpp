/*
 * Creates the game, fills in the hooks through which lower layers reach scenes, saved battles and
 * instructions, and then hands over to the start-up steps. After that it passes system events on
 * to the sound, the current scene and the profile. The driver's calls first force start-up and
 * loading to their end, so that they act on a complete game.
 */
#include "app/app.hpp"

#include "annex/window_instructions.hpp"
#include "app/scenes.hpp"
#include "app/start_up.hpp"
#include "battle/field/battle_save.hpp"
#include "devtools/devtools.hpp"
#include "engine/log.hpp"
#include "services/game.hpp"

#include <stdexcept>

namespace dunmarrow {

App::App(Platform& platform, BuildSwitches options) : game_(std::make_unique<Game>(platform, std::move(options))) {
    Game& game = *game_;
    // The hooks capture the game by reference and are set before start-up begins, since one of its
    // steps already opens a scene.
    game.director.makeScene = [&game](SceneId id, const SceneParams& params) { return makeScene(game, id, params); };
    game.hooks.checkBattleSave = [&game](const std::string& tsave) {
        // Text that does not read as a battle save gives an empty result, and the caller gets no
        // level.
        const auto save = BattleSave::read(tsave, game.content);
        return save ? std::optional(save->level_obj()) : std::nullopt;
    };
    game.hooks.show_instructions = [&game] { show_instructions(game); };

    startUp_ = std::make_unique<StartUp>(game);
    // Without the console nothing below happens: start-up is not begun and system events are not
    // heard. The StartUp object exists already, so skipAhead can still run its steps.
    if (!game.console.available()) return;
    startDevtools(game);
    startUp_->begin();

    const BuildSwitches& build = game.options;
    if (build.simulator)
        game.show_msg(fmt::format("options: {}, {}, {}", buildName(build.optionsBuild),
                                  publisherName(build.optionsPublisher), build.optionsVersion));
    events_ = game.stage.system.connect(*this, [this](SystemEvent event) { onSystem(event); });
    game.advertising.start();
}

App::~App() {
    // What stands on the stage may refer to the game, so it is cleared while the whole game still
    // exists.
    game_->stage.clear();
}

Stage& App::stage() {
    return game_->stage;
}

void App::onSystem(SystemEvent event) {
    logLine("onSystem: {}", nameOf(event));
    switch (event) {
    case SystemEvent::start: break;
    case SystemEvent::suspend:
    case SystemEvent::resume:
        // Both events share this code: resume passes true and suspend passes false.
        game_->korviSoundsIns.setSoundBolTemp(event == SystemEvent::resume);
        game_->korviSoundsIns.setMusicBolTemp(event == SystemEvent::resume);
        break;
    case SystemEvent::exit:
        // Cancelled first, so that no later system event is answered. The scene then has its say
        // before the save, so that what it puts in the profile is written too.
        events_.cancel();
        if (Scene* scene = game_->director.getCurrHandler()) scene->beforeExit();
        game_->progress.saveData();
        break;
    }
}

void App::skipAhead() {
    // Has to come first, because the start-up steps open the menu; a fade begun by that is then
    // cut short below.
    startUp_->finishNow();
    game_->game_art.finishLoading();
    game_->director.cancelFade();
    game_->info_global_close_ex();
}

void App::openScene(std::string_view moduleName) {
    const auto id = sceneNamed(moduleName);
    // Checked before skipAhead, so a wrong name leaves start-up as it was.
    if (!id) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", moduleName));
    skipAhead();
    Progression& progress = game_->progress;
    // A battle needs a level, so a profile without a current one is given the first in the data.
    if (*id == SceneId::screenGame && progress.getCurrentLevel().empty() && !game_->content.maps.empty())
        progress.setCurrentLevel(game_->content.maps.front().tag);
    game_->director.changeScene(*id);
}

void App::startBattle(const std::string& tag, int difficulty) {
    if (difficulty < 1 || difficulty > kMaxDifficulty)
        throw std::invalid_argument(fmt::format("there is no difficulty {}", difficulty));
    // The levels are read during start-up, so the tag can be looked up only after it. The second
    // call, inside skipAhead, finds start-up finished and does nothing.
    startUp_->finishNow();
    if (!findLevel(game_->content.maps, tag)) throw std::invalid_argument(fmt::format("there is no level \"{}\"", tag));
    skipAhead();
    game_->progress.setCurrentLevel(tag);
    game_->progress.setCurrentDiff(difficulty);
    game_->show_game();
}

std::string App::sceneName() const {
    const auto id = game_->director.currentId();
    return std::string(id ? nameOf(*id) : "");
}

std::string App::profileText() const {
    return game_->progress.profileJson();
}

} // namespace dunmarrow
