/*
 * Puts the title menu together and starts the game from it. One of two layouts, for touch or for a
 * controller, is laid over the picture, logo and flags and is handed this scene. play() stops that
 * layout, prepares the game art and then either resumes a saved battle or goes to the city.
 */
#include "campaign/screen_menu.hpp"

#include "campaign/common_words.hpp"
#include "campaign/controller_menu.hpp"
#include "campaign/touch_menu.hpp"
#include "kit/flag_strip.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

screenMenu::screenMenu(Game& game) : Scene(game.stage), game_(game) {
    addBackdrop(game, *this);
    addLogo();
    if (game.options.options_desctop) addStoreBadges();
    Group& flags = addFlags();
    loadCommonWords(game);
    if (game.options.options_console)
        layout_ = &add<ControllerMenu>(game, *this);
    else
        layout_ = &add<TouchMenu>(game, *this, flags);
}

void screenMenu::removeAll() {
    // The exchange empties layout_ first, so a second call, as when the scene is removed after
    // play(), stops nothing twice.
    if (const Ref<Layout> layout = std::exchange(layout_, nullptr)) layout->stop();
}

void screenMenu::addLogo() {
    const double sg = game_.scaleGraphics;
    const Point top{game_.W / 2, 60 * sg};
    switch (game_.options.optionsPublisher) {
    case Publisher::pinehollow: break;
    case Publisher::zestwood: addImage("image/gui/dw_logo_zh_cn.png", top, sg / 2); break;
    case Publisher::lantry: addImage("image/gui/dw_logo_zh_tw.png", top, sg / 2); break;
    case Publisher::rezudazere: addImage("image/gui/dw_logo_x0.png", top, sg / 2); break;
    case Publisher::morrow:
        addImage("image/gui/dw_logo_morrow.png", game_.centre() + Point{150, 30} * sg, sg / 2);
        break;
    }
}

void screenMenu::addStoreBadges() {
    const double sg = game_.scaleGraphics;
    double left = 4 * sg;
    const auto addBadge = [&](std::string_view path, const std::string& page) {
        Image& badge = addImage(path, {left, 4 * sg}, sg / 2);
        badge.setAnchor(0, 0);
        badge.onTouch([this, page](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) game_.moreGames.openLink(page);
            return false;
        });
        // Each badge starts where the last one ended plus a gap. With sg 1 and a first badge 120
        // wide, the second begins at 4 + 120 + 4 = 128.
        left += badge.contentWidth() + 4 * sg;
    };
    addBadge("mobiles/AppStore.png", game_.options.settings.appStoreUrl);
    if (game_.options.optionsBuild != Build::mac)
        addBadge("mobiles/GooglePlay.png", game_.options.settings.googlePlayUrl);
}

Group& screenMenu::addFlags() {
    const double sg = game_.scaleGraphics;
    const double step = 30 * sg;
    Group& flags = showList(game_, *this, {step, 0}, sg);
    // Centres the row by its first and last flag. Five flags 30 apart span 120, so on a width of
    // 480 they run from 180 to 300.
    flags.x = (game_.W - static_cast<double>(game_.language.getList().size() - 1) * step) / 2;
    flags.y = game_.H - (game_.options.options_console ? 30 : 12) * sg;
    return flags;
}

void screenMenu::play() {
    removeAll();
    game_.ads_load();
    // The layout is already stopped, so no second start can come from it while the art is
    // prepared. The callback is bound to the life of this scene.
    game_.game_art.game_art_ini(whileAlive(*this, [this] {
        if (resumeBattle()) return;
        game_.show_city();
        game_.ads_show_interstitial();
    }));
}

bool screenMenu::resumeBattle() {
    auto tsave = game_.loadFile(kBattleSave);
    if (!tsave) return false;
    // Removed before it is checked, so a damaged save is reported once and not at each start.
    // After that report play() goes on to the city.
    game_.removeFile(kBattleSave);

    const auto level = game_.hooks.checkBattleSave(*tsave);
    if (!level) {
        game_.show_msg(game_.get_txt("battle_save_damaged"));
        return false;
    }
    game_.progress.setCurrentDiff(level->diff);
    game_.progress.setCurrentLevel(level->id);
    // The save is moved away here, so nothing may read it afterwards.
    game_.show_game(std::move(*tsave));
    return true;
}

} // namespace dunmarrow
