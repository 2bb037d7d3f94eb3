/*
 * Ties the game's services together and gives the rest of the program one place to call them. The
 * rules in `progress` reach the screen through hooks set here. Scene changes are handed to the
 * director, mostly as a callback run by its fade, while hints, toasts, the saving icon and the
 * info panel live in groups outside the scenes. Layout everywhere uses the measures inherited from
 * `korviScale`.
 */
#include "kit/shell.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/ports/system.hpp"
#include "kit/comic.hpp"
#include "kit/info_panel.hpp"
#include "kit/legend.hpp"
#include "kit/loading.hpp"
#include "kit/saving_icon.hpp"
#include "kit/toasts.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr Millis kStoryFade = 500;

} // namespace

// Members are built in the order of their declaration, and several receive the unfinished shell.
// `korviSounds` already calls `loadFile` in its constructor, which works because `platform` is set
// before it. Moving a member in the header can break this.
Shell::Shell(Platform& host, BuildSwitches switches)
    : platform(host), stage(host.pictures, host.fonts, host.screen), random(host.seed), options(std::move(switches)),
      progress(options, content, host.documents), mainGroup(stage.root().addGroup()),
      hintGroup(stage.root().addGroup()), director(*this), korviSoundsIns(*this), language(*this), game_art(*this),
      toasts_(stage.root().add<korviMsgs>(*this)), savingIco_(mainGroup.add<korviSavingIco>()),
      info_panel_(mainGroup.add<InfoPanel>(*this)), loading_(std::make_unique<korviLoading>(*this)) {
    // Until this call the width and height are 0.
    resizeHandler();
    for (const char* id : {"en", "es", "jp", "ru", "zh_cn", "zh_tw"})
        language.add_lang_xml(id);
    language.loadSettings(options.optionsPublisher == Publisher::zestwood ? "zh_cn" : "en");
    connectRules();
    logLine("korviOptions 1.7");
}

Shell::~Shell() {
    // Runs before any member is destroyed, so what stands on the stage goes while the director,
    // sounds and texts still exist. `stage` is declared before them and would otherwise outlive
    // them.
    stage.clear();
}

// The hooks capture `this`, which is sound because `progress` is a member and ends with the shell.
void Shell::connectRules() {
    progress.hooks.get_txt = [this](const std::string& key) { return get_txt(key); };
    progress.hooks.show_msg = [this](const std::string& text) { show_msg(text); };
    progress.hooks.addHint = [this](const std::string& text) { addHint(text); };
    progress.hooks.show_saing_ico = [this] { savingIco_.go(scaleGraphics); };
    progress.hooks.openGoldShop = [this] {
        // Looked up at each call, since the city connects the hook only while it is open.
        if (hooks.openGoldShop) hooks.openGoldShop();
    };
}

void Shell::resizeHandler() {
    const Size screen = stage.size();
    // Recomputes the unit too, so an earlier `overrideForDensity` is lost. `H` in the log can be
    // smaller than the screen's height, by the bar that `init` takes off.
    init(screen, options);
    const DeviceInfo device = platform.system.device();
    logLine("_device_original: {}x{}\n_device_fixed: {}x{}\n_scales: {} {}\n_model: {} {} {}", screen.w, screen.h, W, H,
            scaleGraphics, scaleDevice, device.platformName, device.model, buildName(options.optionsBuild));
}

double Shell::battleZoom() const {
    return game(options, platform.system.device().density);
}

void Shell::playMenuMusic() {
    // If the track drawn is the one already playing, `music_play` lets it run on.
    music_play(fmt::format("music_main{}", random.between(1, 2)));
}

void Shell::show_msg(const std::string& text) {
    toasts_.toFront();
    toasts_.show_msg(text);
}

void Shell::addHint(const std::string& text) {
    // Comes before the test for an empty text, so that an empty hint still clears the old one.
    removeHint();
    if (text.empty()) return;
    const double sg = scaleGraphics;
    Text& line = hintGroup.addText(text, {}, fontMain, 16 * sg);
    line.setPosition({W / 2, H - line.height() / 2 + options.options_txt_offset});
    // The text is fitted before the band is made, because the boxed band takes its width from it:
    // with a unit of 2, the text's width plus 8.
    line.shrinkToFit(W - 8 * sg);

    const bool boxed = options.options_console;
    const Size band{boxed ? line.width() + 4 * sg : W, 20 * sg};
    // Added after the text, the band would cover it without `toBack`.
    hintGroup.addRoundedRect({line.x, line.y + 2}, band, boxed ? 5 * sg : 0, kBlack.withAlpha(0.65)).toBack();
}

void Shell::removeHint() {
    hintGroup.removeChildren();
}

void Shell::info_global_show(const InfoSubject& subject) {
    info_panel_.show(subject);
}

void Shell::info_global_close() {
    info_panel_.close();
}

void Shell::info_global_close_ex() {
    info_panel_.hide();
}

void Shell::loaderShow() {
    loading_->show_loading();
}

void Shell::loaderClose() {
    loading_->hide_loading();
}

std::optional<std::string> Shell::loadFile(std::string_view name) const {
    auto text = platform.documents.read(name);
    if (text && text->empty()) text.reset();
    return text;
}

bool Shell::saveFile(std::string_view name, std::string_view text) {
    const bool written = platform.documents.write(name, text);
    logLine("Saving({}): {}!", name, written ? "ok" : "fail");
    return written;
}

void Shell::removeFile(std::string_view name) {
    logLine("{}: {}", platform.documents.remove(name) ? "file removed" : "file does not exist", name);
}

// The scene changes inside the callback, which therefore owns `params`. The panel is hidden at
// once, before the fade is asked for.
void Shell::fadeTo(SceneId id, SceneParams params) {
    info_global_close_ex();
    director.show_fade_gfx([this, id, params = std::move(params)] {
        // The art is set up ahead of the city and the map, before the scene that follows is built.
        if (id == SceneId::screenCity || id == SceneId::screenMap) game_art.game_art_ini();
        director.changeScene(id, params);
    });
}

void Shell::show_menu() {
    fadeTo(SceneId::screenMenu);
    playMenuMusic();
}

void Shell::show_more() {
    director.show_fade_gfx([this] { director.changeScene(SceneId::ScreenMore); });
}

void Shell::show_city(const std::string& bld_type) {
    // With no win yet, `bld_type` is dropped.
    if (progress.login_obj_get_wins() == 0)
        show_globalmap();
    else
        fadeTo(SceneId::screenCity, {.bld_type = bld_type});
}

void Shell::show_globalmap() {
    fadeTo(SceneId::screenMap);
}

void Shell::show_game(std::string tsave) {
    info_global_close_ex();
    // A fade still on its way would replace the battle, and the save that it was resumed from is gone.
    director.cancelFade();
    director.changeScene(SceneId::screenGame, {.tsave = std::move(tsave)});
    music_play(fmt::format("music_game{}", random.between(1, 2)));
}

void Shell::show_levelend(const LevelObj& level_obj, const StatsObj& stats_obj) {
    fadeTo(SceneId::screenLevelOver, {.level_obj = level_obj, .stats_obj = stats_obj});
}

void Shell::show_final() {
    fadeTo(SceneId::screenGameOver);
    playMenuMusic();
}

// Does nothing without a current scene. The overlay is a child of that scene and is noted in
// `comix_mc` until it is closed.
void Shell::show_comix(int firstPage, int pageCount) {
    Scene* scene = director.getCurrHandler();
    if (!scene) return;
    const double sg = scaleGraphics;
    Group& overlay = scene->addGroup();
    scene->comix_mc = overlay;

    fadeIn(addVeil(overlay, 0.4), kStoryFade, Easing::inQuad);
    const auto onClose = [scene, &overlay] {
        // If the story was opened again meanwhile, `comix_mc` refers to the newer overlay and must
        // stay.
        if (scene->comix_mc == &overlay) scene->comix_mc = nullptr;
        overlay.fadeOutAndRemove(kStoryFade, Easing::inQuad);
    };
    // The viewer is made before its panel because the panel's width depends on the page, hence the
    // `toFront` below. A first page beyond the last is held at `kStoryPages`.
    auto& viewer = overlay.add<korviComix>(*this, kStoryFolder, std::min(kStoryPages, firstPage), pageCount, onClose);

    const double width = std::max(300 * sg, viewer.pageWidth() + 20 * sg);
    // With a unit of 2 and a border of 8, the panel is (20 + 10) * 2 = 60 lower than the screen.
    const double height = H - (20 + 1.25 * options.options_save_border_h) * sg;
    Panel& panel = add_bg_title(*this, overlay, "bg_in", width, height, get_txt("story"));
    panel.setPosition(centre());
    viewer.toFront();
    if (options.options_console) {
        // Ten points in from the panel's bottom right corner.
        const Point corner = centre() + Point{panel.w / 2 - 10 * sg, panel.h / 2 - 10 * sg};
        overlay.addImage(consoleButtonPath(*this, "green"), corner, sg / 4);
    }
}

} // namespace dunmarrow
