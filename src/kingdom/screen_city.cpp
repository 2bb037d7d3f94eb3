/*
 * Runs the city screen: a bar with the gold and the buttons, and one current window that slides in
 * beneath it. The controls are either a CityController or touch buttons, and a null controller_
 * means touch. A tapped button goes through tryFaceItem to open_wnd, which replaces the current
 * window and keeps its name in windowName_. A modal in _msg_mc is closed together with the window.
 * removeAll must run before the screen is left, since it cancels the input and clears the shop
 * hook.
 */
#include "kingdom/screen_city.hpp"

#include "kingdom/city_controller.hpp"
#include "kingdom/gold_counter.hpp"
#include "kingdom/window_registry.hpp"
#include "kit/border_button.hpp"
#include "kit/building_dialogs.hpp"
#include "kit/button.hpp"
#include "kit/toasts.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

namespace {

constexpr double kBackdropAlpha = 0.3;
constexpr int kWinsForHeroes = 3;
constexpr Millis kModalFadeTime = 300;

// In points.
constexpr double kWindowTop = 28;
constexpr double kSmallScreenHeight = 380; // below it the overview needs the room of the centre buttons
constexpr double kButtonSize = 50;
constexpr double kButtonStep = 80;
constexpr double kButtonRise = 31;   // from the bottom of the screen
constexpr double kButtonTravel = 38; // below the edge while they are away, and above it once they are back
constexpr double kMenuButtonInset = 20;
constexpr double kMenuButtonTop = 15;

} // namespace

screenCity::screenCity(Game& game, const SceneParams& params)
    : Scene(game.stage), game_(game), wins_(game.progress.login_obj_get_wins()),
      buttons_(withinReach(kButtonSize / 2 * game.scaleGraphics)) {
    game.toasts().standAsideFor(*this);
    addBackdrop(game, *this, kBackdropAlpha);
    if (!game.options.options_console) addScreenFrame(game, *this);
    if (game.options.options_debug && game.hooks.addOffsetEditors) game.hooks.addOffsetEditors(*this);

    topBar_ = addGroup();
    gold_ = topBar_->add<GoldCounter>(game);
    game.progress.money_set_refresh([] {});
    if (game.options.options_console)
        controller_ = std::make_unique<CityController>(*this, *topBar_);
    else
        addTouchControls();
    // Without the shop the counter is only a display: it is not among the buttons, so touches pass
    // it by.
    if (game.options.options_shop_enabled) {
        gold_->utype = kGoldShop;
        buttons_.add(*gold_);
    }
    listen();

    game.ads_hide();
    game.removeFile(kBattleSave);
    game.social_obj.ini();
    game.hooks.openGoldShop = whileAlive(*this, [this] { open_wnd(kGoldShop); });

    if (!params.bld_type.empty())
        open_wnd(params.bld_type);
    else if (!game.progress.hero_get_obj() && wins_ > kWinsForHeroes)
        open_wnd(kHeroSelect);
}

screenCity::~screenCity() = default;

// Once the keys and touches are cancelled, a second press cannot leave the screen again. goBack
// relies on this when it asks whether keys_ is active.
void screenCity::removeAll() {
    game_.removeHint();
    game_.hooks.openGoldShop = nullptr;
    game_.network_submit_heroes();
    keys_.cancel();
    touches_.cancel();
    gold_->stop();
}

bool screenCity::heroesGuildLocked() const {
    return wins_ < kWinsForHeroes;
}

std::string_view screenCity::heroesGuildIcon() const {
    return heroesGuildLocked() ? "image/gui_map/lock.png" : "image/buildingsIco/ico_go.png";
}

void screenCity::addTouchControls() {
    const double sg = game_.scaleGraphics;
    addBottomButtons();
    addButton(game_, *topBar_, "image/button/cancel.png", {game_.W - kMenuButtonInset * sg, kMenuButtonTop * sg},
              sg / 2, game_.get_txt("menu"), [this] { goBack(); });
    if (!game_.options.options_shop_enabled) return;

    const double scale = game_.options.optionsPublisher == Publisher::morrow ? 0.75 : 0.5;
    addButton(game_, *topBar_, "image/gui/btnDonat.png", gold_->position() + Point{gold_->w / 2, 0}, scale * sg,
              game_.get_txt(kGoldShop), [this] {
                  game_.sound_play("pack_listing");
                  open_wnd(kGoldShop);
              });
}

void screenCity::addBottomButtons() {
    const double step = std::floor(kButtonStep * game_.scaleGraphics);
    const double middle = game_.W / 2;
    // This button is not among the centre ones, so it stays when they make room for the overview.
    addBottomButton(kBattle, "image/buildingsIco/ico_go2.png", game_.W - kButtonSize / 2 * game_.scaleGraphics);
    // At scale 1 and a width of 480 the four centre buttons stand at 80, 160, 240 and 320.
    centreButtons_.add(addBottomButton(kOverview, "image/buildingsIco/castle.png", middle - 2 * step));
    FaceItem& guild = addBottomButton(kHeroesGuild, heroesGuildIcon(), middle - step);
    centreButtons_.add(guild);
    centreButtons_.add(addBottomButton(kBestiary, "image/icos/bigbook.png", middle));
    centreButtons_.add(addBottomButton(kAchievements, "image/icos/cupgold.png", middle + step));

    if (heroesGuildLocked()) {
        guild.act = nullptr;
        // Two wins of three show as 66%.
        guild.hint_txt = fmt::format("{} - {}%", game_.get_txt("heroes_room_locked"), 100 * wins_ / kWinsForHeroes);
    }
}

FaceItem& screenCity::addBottomButton(const std::string& utype, std::string_view icon, double x) {
    const double sg = game_.scaleGraphics;
    auto& button = topBar_->add<BorderButton>(Point{x, game_.H - kButtonRise * sg}, kButtonSize * sg, icon);
    button.utype = utype;
    button.act = [this, &button] { tryFaceItem(button); };
    buttons_.add(button);
    return button;
}

void screenCity::listen() {
    gold_->act = [this] { tryFaceItem(*gold_); };
    touches_ = onTouch([this](const TouchEvent& event) { return touched(event); });
    keys_ = onKey([this](const KeyEvent& event) {
        if (controller_) return controller_->press(event);
        if (!event.isDown() && (event.key == Key::back || event.key == Key::deleteBack)) goBack();
    });
}

// The open window has heard the touch first, so its hint stays unless a button is under the finger.
bool screenCity::touched(const TouchEvent& event) {
    if (_msg_mc && !_msg_bol()) return false;
    const FaceItem* button = buttons_.follow(game_, event, SlidingOff::keepsHint);
    if (button) button->run();
    return button != nullptr;
}

// What is not a building has no level to buy, so it is sorted out before the level is read;
// otherwise it would be offered for sale.
void screenCity::tryFaceItem(const FaceItem& item) {
    if (item.utype == kBattle) {
        game_.sound_play("pack_click");
        leaveForMap();
    } else if (!game_.content.data_xml.findCityBuilding(item.utype)) {
        game_.sound_play("pack_listing");
        open_wnd(item.utype);
    } else if (game_.progress.login_obj_get_item_lvl(item.utype) < 1) {
        buyBuilding(game_, *this, item.utype);
    } else {
        open_wnd(item.utype);
    }
}

// Asking for the window that is already open closes it, so a button works as a toggle. The name is
// a copy because it may be swapped for the hero choice, and because the caller's string may belong
// to a node of the window that closes.
void screenCity::open_wnd(std::string name) {
    if (name == windowName_) return close_wnd();
    if (name == kHeroesGuild && !game_.progress.hero_get_obj()) name = kHeroSelect;
    if (name == kBattle) return leaveForMap();

    // windowName_ still holds the window being left. close_wnd clears it, so this has to come
    // first.
    if (windowName_ == kOverview)
        raiseCentreButtons();
    else if (name == kOverview)
        moveCentreButtons(game_.H + kButtonTravel * game_.scaleGraphics, [this] { game_.showHint("grid_hint"); });

    close_wnd();
    if (std::unique_ptr<CityWindow> window = makeCityWindow(*this, name)) slideIn(adopt(std::move(window)), name);
    // The new window was added above the bar, which has to stay on top.
    topBar_->toFront();
    windowName_ = std::move(name);
}

// The window starts just off the left edge and ends in the middle: one 440 wide on a screen of 480
// goes from -440 to 20. window_ is set before the items are offered, because offerToPointer
// refuses those of a window that is not the current one.
void screenCity::slideIn(CityWindow& window, const std::string& name) {
    window_ = window;
    window.setPosition({-window.w, (kWindowTop + game_.options.options_save_border_h) * game_.scaleGraphics});
    Tween slide{.time = kWindowSlideTime, .x = (game_.W - window.w) / 2};
    if (controller_ && name == kGoldShop) slide.onComplete = [this] { controller_->stepBack(); };
    window.tween(std::move(slide));

    for (FaceItem* item : window.items_list.items())
        offerToPointer(window, *item);
}

void screenCity::offerToPointer(const CityWindow& window, FaceItem& item) {
    if (controller_ && window_ == &window && window.takesPointer()) controller_->pointer.add(item);
}

void screenCity::close_wnd() {
    windowName_.clear();
    closeModal();
    if (!window_) return;

    // window_ is emptied first, so that nothing called from here on takes the leaving window for
    // the current one. The pointer lets go of the items before removeAll, and a slide in that is
    // still under way is cancelled, or it would pull against the slide out.
    CityWindow& window = *std::exchange(window_, nullptr);
    if (controller_)
        for (const FaceItem* item : window.items_list.items())
            controller_->pointer.remove(*item);
    window.removeAll();
    window.cancelTweens();
    slideAway(window, game_.W, kWindowSlideTime);
}

void screenCity::closeModal() {
    // _msg_mc is empty at once although the panel fades for 300 ms more; PerkPanel tells by this
    // that it is closed.
    if (_msg_mc) std::exchange(_msg_mc, nullptr)->fadeOutAndRemove(kModalFadeTime, Easing::inQuad);
}

void screenCity::goBack() {
    // The first step back closes the window, and the next one leaves for the menu.
    if (window_) {
        close_wnd();
        raiseCentreButtons();
    } else if (keys_.active()) { // else the city is on its way out already
        removeAll();
        game_.show_menu();
    }
}

void screenCity::leaveForMap() {
    removeAll();
    game_.show_globalmap();
}

bool screenCity::isSmallScreen() const {
    return game_.H < kSmallScreenHeight * game_.scaleGraphics;
}

void screenCity::raiseCentreButtons() {
    moveCentreButtons(game_.H - kButtonTravel * game_.scaleGraphics);
}

// On a taller screen nothing moves and onArrive is not called. The exchange hands onArrive to the
// first button and an empty function to the others, so it runs once and not four times. Earlier
// tweens are cancelled, or a move still under way would fight over the same y.
void screenCity::moveCentreButtons(double toY, std::function<void()> onArrive) {
    if (!isSmallScreen()) return;
    for (FaceItem* button : centreButtons_.items()) {
        button->cancelTweens();
        button->tween({.time = kWindowSlideTime, .y = toY, .onComplete = std::exchange(onArrive, nullptr)});
    }
}

} // namespace dunmarrow
