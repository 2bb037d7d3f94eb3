/*
 * Runs start-up as a fixed list of steps, one for each frame, so that the loading text can change
 * between them. The steps begin either at once or when the console calls back, and finishNow can
 * run the remaining ones in a single go. Each step relies on what earlier ones left in the game:
 * data before checks, profile and sounds before the menu. One more run after the last step closes
 * the loader and ends the frame subscription.
 */
#include "app/start_up.hpp"

#include "app/embedded_data.hpp"
#include "devtools/exports.hpp"
#include "devtools/safe_border.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/ports/system.hpp"
#include "engine/xml.hpp"
#include "kit/info_panel.hpp"
#include "kit/loading.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

xml_node readXml(const Game& game, std::string_view path) {
    return parseXml(game.platform.resources.require(path), path);
}

// The menu, the city and the map are built again for the new size; a battle sees to itself.
void onResize(Game& game) {
    // The sizes are brought up to date first, because the rebuilt scene lays itself out by them.
    game.resizeHandler();
    const auto scene = game.director.currentId();
    if (scene == SceneId::screenMenu) game.show_menu();
    if (scene == SceneId::screenCity) game.show_city();
    if (scene == SceneId::screenMap) game.show_globalmap();
}

} // namespace

StartUp::StartUp(Game& game) : game_(game), startedAt_(game.getTimer()) {}

void StartUp::begin() {
    game_.loaderShow();
    const Build build = game_.options.optionsBuild;
    if (build == Build::ouya || build == Build::xiaomi) game_.console.start(whileAlive(*this, [this] { start(); }));

    // In the simulator, or without the plug-in, the steps start below without waiting for the
    // console's callback.
    const bool waitsForConsole = game_.console.pluginLoaded() && !game_.options.simulator;
    logLine("console plug-in: {}", waitsForConsole ? "loaded" : "disabled");
    if (!waitsForConsole) start();
}

void StartUp::start() {
    // May be called more than once, by begin and by the console. The guard keeps a second
    // subscription from running two steps a frame, and a late call after finishNow from starting
    // anything.
    if (!finished_ && !runner_.active()) runner_ = game_.stage.enterFrame.connect(*this, [this](Millis) { runStep(); });
}

void StartUp::finishNow() {
    // The flag is set only by finish, so this loop also closes the loader and does not stop at the
    // last step.
    while (!finished_)
        runStep();
}

void StartUp::runStep() {
    // The order is a dependency: checkLevels needs both files, and openMenu needs the screen size,
    // the profile and the sounds.
    static constexpr std::array kSteps{&StartUp::readLevelFile,   &StartUp::readDataFile,  &StartUp::checkLevels,
                                       &StartUp::prepareAdvisor,  &StartUp::loadMoreGames, &StartUp::startAnalytics,
                                       &StartUp::listenForResize, &StartUp::loadProfile,   &StartUp::registerMusic,
                                       &StartUp::registerSounds,  &StartUp::openMenu,      &StartUp::startInfoPanel,
                                       &StartUp::settleGameData};
    // Reached on the run after the last step, so thirteen steps take fourteen runs.
    if (stepsDone_ == kSteps.size()) return finish();

    (this->*kSteps[stepsDone_++])();
    // What ran before the first step counts as one.
    const std::size_t percent = (stepsDone_ + 1) * 100 / (kSteps.size() + 1);
    game_.loading().loading_set_text(fmt::format("{}: {}%", game_.get_txt("loading"), percent));
}

void StartUp::finish() {
    finished_ = true;
    // Stops the frame calls; after finishNow there may have been none to stop.
    runner_.cancel();
    game_.loaderClose();
    game_.platform.system.hideStatusBar();
    if (game_.options.options_debug)
        game_.show_msg(fmt::format("loading sounds: {}ms", static_cast<int>(game_.getTimer() - startedAt_)));
    game_.analytics_mc.gameLoaded();
}

void StartUp::readLevelFile() {
    game_.content.maps = readLevels(readXml(game_, kLevelsFile));
}

void StartUp::readDataFile() {
    game_.content.data_xml = readGameData(readXml(game_, kGameDataFile));
}

void StartUp::checkLevels() {
    // Compares levels with game data, so it must run again whenever either is replaced, as
    // takeDesktopData does.
    checkLevelBuildings(game_.content.maps, game_.content.data_xml);
}

void StartUp::prepareAdvisor() {
    logLine("pellan_gui: 1.01");
}

void StartUp::loadMoreGames() {
    if (game_.options.options_moregames) game_.moreGames.loadMoreGamesXML();
}

void StartUp::startAnalytics() {
    game_.analytics_mc.init(game_.options.settings.analyticsKey);
}

void StartUp::listenForResize() {
    // Done before connecting, so this first adjustment does not go through onResize.
    game_.resizeHandler(); // the window may have changed since the game was made
    game_.stage.resized.connect(*this, [this] { onResize(game_); });
}

void StartUp::loadProfile() {
    game_.progress.loadData();
    // The shop is told only once the profile is loaded.
    game_.korviShop.profileLoaded();
}

void StartUp::registerMusic() {
    game_.korviSoundsIns.registerMusic();
}

void StartUp::registerSounds() {
    game_.korviSoundsIns.registerSounds();
}

void StartUp::openMenu() {
    if (game_.options.options_debug) showSaveBorder(game_);
    // Set before the menu is shown, so that the menu is built with it.
    game_.overrideForDensity(game_.platform.system.device().density);
    game_.show_menu();
}

void StartUp::startInfoPanel() {
    game_.info_panel().start();
}

void StartUp::settleGameData() {
    // The export comes first, so it holds the data read from the shipped file and not the built-in
    // copy that may replace it below.
    if (game_.options.options_debug) exportGameData(game_);
    if (game_.options.options_desctop) takeDesktopData();
}

// Desktop builds play with the game data that was compiled into them.
void StartUp::takeDesktopData() {
    game_.game_art.game_art_ini();
    // Taken after the art call, so the logged time covers only parsing and checking.
    const Millis began = game_.getTimer();
    game_.content.data_xml = readGameData(parseXml(embeddedGameData(), kGameDataFile));
    // The levels still come from the shipped file, so they are checked against the new data.
    checkLevels();
    logLine("loading zipped data: {}ms", static_cast<int>(game_.getTimer() - began));
}

} // namespace dunmarrow
