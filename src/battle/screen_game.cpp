/*
 * Runs a battle from its cover to its exit. The constructor builds the level, lays the cover over
 * it and starts one frame loop, which takes a loading step a frame until loaded_ is set and from
 * then on advances the field. tsave_ holds a usable save only while loading, and beforeExit judges
 * by it, loaded_ and the loop what there is to write. leave stops everything through removeAll
 * before it opens the results or the map.
 */
#include "battle/screen_game.hpp"

#include "battle/field/counters.hpp"
#include "battle/field/field.hpp"
#include "battle/field/level_setup.hpp"
#include "battle/hud/hud.hpp"
#include "engine/error.hpp"
#include "engine/log.hpp"
#include "engine/ports/system.hpp"
#include "kit/advisor.hpp"
#include "kit/toasts.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr Color kGrassColor = Color::fromBytes(88, 102, 22);
constexpr double kEditorZoom = 1.5;
constexpr Millis kCoverFade = 300;
constexpr double kAdvisorLift = 10; // in design points, as are the next two
constexpr double kLoadingTextSize = 20;
constexpr double kLoadingTextLift = 40;

const CampaignLevel& currentLevel(const Game& game) {
    const std::string& tag = game.progress.getCurrentLevel();
    logLine("_loading_lvl: {}", tag);
    logLine("__currentLevelXmlName: tag");
    if (const CampaignLevel* level = findLevel(game.content.maps, tag)) return *level;
    throw DataError(fmt::format("{}: there is no level \"{}\"", kLevelsFile, tag));
}

// A save is resumed only on the level and at the difficulty that it was made for.
std::optional<BattleSave> readSave(const Field& field, const std::string& text) {
    // Empty text, text that does not read and a save of another level or difficulty all end as
    // nullopt, which the constructor takes as a new battle.
    std::optional<BattleSave> save = text.empty() ? std::nullopt : BattleSave::read(text, field.game.content);
    if (save && (save->level_obj().id != field.level_obj.id || save->level_obj().diff != field.level_obj.diff))
        save.reset();
    return save;
}

} // namespace

// Members are initialised in the order of their declaration, so field already exists when the
// counters and readSave use it.
screenGame::screenGame(Game& game, const SceneParams& params)
    : Scene(game.stage), backdrop(addRect({}, {}, kGrassColor)), field(add<Field>(game, currentLevel(game))),
      face_mc(add<ModalHost>()), game_(game), counters_(face_mc.add<Counters>(field)),
      tsave_(readSave(field, params.tsave)), tsaveText_(params.tsave), loadingSince_(game.getTimer()) {
    game.toasts().standAsideFor(*this);
    field.advisorSpoke.connect(*this, [this](const LevelMessage& message) {
        Modal& panel = pellan_gui::show_avatar_msg(game_, face_mc, message.avatar, message.txt);
        // The larger value wins, so the panel never sits higher than the counters' lower edge. At
        // a scale of 1 a panel 100 high asks for 40, but a lower edge at 55 puts it at 55.
        panel.y = std::max(panel.h / 2 - kAdvisorLift * game_.scaleGraphics, counters_.lowerEdge());
    });
    buildLevel(field, !tsave_);
    fitScreen();
    // Has to follow fitScreen, which sets the zoom to battleZoom.
    if (game.options.options_editor) field.setZoom(kEditorZoom);
    // The handler uses hud_, which is created just below, so it must not run before that.
    game.stage.resized.connect(*this, [this] {
        game_.resizeHandler();
        fitScreen();
        hud_->rebuild();
    });
    hud_ = std::make_unique<Hud>(game, field, *this, face_mc);
    hud_->pause.onExit = [this] { leave(); };

    // Types may repeat here, within the pool or between it and the roster; loadNextArt drops the
    // repeats.
    for (const UnitData* enemy : field.ai.unit_list)
        artToLoad_.push_back(enemy->type);
    for (const UnitType recruit : game.progress.roster())
        artToLoad_.push_back(recruit);
    showCover();
    game.platform.system.keepAwake(true);
    // The frame's time is ignored while loading, so the battle stands still under the cover.
    loop_ = onFrame([this](Millis dt) { loaded_ ? turnHandler(dt) : loadNext(); });
}

// Defined here because destroying the unique_ptr needs the whole Hud type, which the header only
// declares.
screenGame::~screenGame() = default;

void screenGame::beforeExit() {
    if (field.hasEnded()) { // the results pay for the battle, even if nobody sees them
        Director& director = game_.director;
        director.cancelFade();
        director.changeScene(SceneId::screenLevelOver, {.level_obj = field.level_obj, .stats_obj = field.finalStats()});
        director.getCurrHandler()->beforeExit();
    } else if (tsave_) {
        // The field may be only partly restored at this point, so the text goes back as it came
        // instead of a fresh save.
        game_.saveFile(kBattleSave, tsaveText_);
    } else if (loaded_ && loop_.active()) {
        saveGame(field);
    }
}

void screenGame::leave() {
    removeAll();
    if (field.hasEnded())
        game_.show_levelend(field.level_obj, field.finalStats());
    else
        game_.show_globalmap();
}

void screenGame::removeAll() {
    loop_.cancel();
    hud_->stop();
    if (cover_) cover_->removeSelf();
    game_.platform.system.keepAwake(false);
}

void screenGame::fitScreen() {
    backdrop.setPosition(game_.centre());
    backdrop.w = game_.W;
    backdrop.h = game_.H;
    field.setZoom(game_.battleZoom());
    counters_.layOut();
}

void screenGame::turnHandler(Millis dt) {
    if (hud_->pause.isPaused()) return;
    // Taken before the turn, so the frame in which the battle ends never leaves the screen; the
    // exit comes on a later turn, once the field is at rest.
    const bool wasOver = field.hasEnded();
    field.turn(dt);
    if (wasOver && field.isAtRest()) leave();
}

void screenGame::showCover() {
    cover_ = game_.stage.root().addGroup();
    addVeil(*cover_);
    const double sg = game_.scaleGraphics;
    cover_->addText(game_.get_txt("loading"), {game_.W / 2, game_.H - kLoadingTextLift * sg}, fontMain,
                    kLoadingTextSize * sg);
}

// One small step a frame, so that frames keep coming under the cover.
void screenGame::loadNext() {
    // The order matters: nothing is restored from the save until all the art is in, and a frame
    // that did either kind of work stops here.
    if (loadNextArt() || (tsave_ && tsave_->restoreNext(field))) return;
    if (!tsave_) addHeroes();
    finishLoading();
}

bool screenGame::loadNextArt() {
    // Art may already be there from elsewhere, so such types are dropped without spending a frame
    // on them.
    std::erase_if(artToLoad_, [&](UnitType type) { return game_.game_art.hasImage(type); });
    if (artToLoad_.empty()) return false;
    const UnitType next = artToLoad_.front();
    game_.game_art.loadData(next);
    // Removes every copy of the type, loaded or not. The list therefore shrinks on each call and
    // loading must end.
    std::erase(artToLoad_, next);
    return true;
}

void screenGame::addHeroes() {
    addProfileHeroes(field, game_.social_obj.my_name);
    if (const UserObj* best = game_.best_friend_get(); best && best->friend_)
        addFriendHero(field, best->hero_id, best->hero_lvl, best->name.value_or(""));
}

void screenGame::finishLoading() {
    addSheep(field);
    field.sortByDepth();
    // From here on beforeExit no longer puts the old text back but saves the field as it stands.
    tsave_.reset();
    loaded_ = true;
    cover_->fadeOutAndRemove(kCoverFade);

    const std::string report = fmt::format("loading units: {:.0f}ms", game_.getTimer() - loadingSince_);
    logLine("{}", report);
    if (game_.options.options_debug) game_.show_msg(report);
    hud_->start();
}

} // namespace dunmarrow
