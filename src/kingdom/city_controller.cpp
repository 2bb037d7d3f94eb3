/*
 * Runs the city from a controller. The constructor lays out the legends and a row of icons, and
 * hands the icons to the pointer. A key press goes to the open modal if there is one, otherwise to
 * the city, where it moves the pointer, runs its target or opens a window. On each frame and
 * before each key the pointer is checked against what should be marked, with marked_ holding the
 * item it last arrived at.
 */
#include "kingdom/city_controller.hpp"

#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kingdom/window_registry.hpp"
#include "kit/legend.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr PointerStyle kPointerStyle{kWhite.withAlpha(0.4)};
constexpr PointerSearch kPointerSearch{.wrapRows = true, .byDistance = true};

// The icon row, in points. On a narrow screen its icons are smaller and stand closer.
constexpr double kRowLeft = 182;
constexpr double kRowRise = 60;
constexpr double kRowStep = 50;
constexpr double kIconScale = 0.7;

bool confirms(Key key) {
    return isButtonA(key) || key == Key::select;
}

struct RowIcon {
    std::string utype;
    std::string image;
};

} // namespace

CityController::CityController(screenCity& city, Group& topBar)
    : pointer(city.game(), kPointerStyle), city_(city), game_(city.game()) {
    addLegendRow(game_, topBar, 2, "blue", kBestiary);
    addLegendRow(game_, topBar, 1, "yellow", kAchievements);
    addLegendRow(game_, topBar, 0, "red", "back");
    addIconRow(topBar);

    // Must be set before the first keepPointerOnTarget below. marked_ changes only here, and until
    // it equals the target the pointer is sent again on each frame.
    pointer.onArrive = [this](FaceItem& item) {
        marked_ = item;
        item.showHint(game_);
    };
    keepPointerOnTarget();
    city.onFrame([this](Millis) { keepPointerOnTarget(); });
}

void CityController::addIconRow(Group& topBar) {
    std::vector<RowIcon> icons;
    for (const CityEntry& building : game_.content.data_xml.city)
        icons.push_back({building.type, buildingIconPath(game_, building.type)});
    icons.push_back({kHeroesGuild, std::string(city_.heroesGuildIcon())});
    icons.push_back({kBattle, "image/buildingsIco/ico_go2.png"});

    const double sg = game_.scaleGraphics;
    const double room = game_.W / sg - game_.options.options_save_border_w - kRowLeft;
    // The room is shared among the gaps between icons, and a step is at most 50 points. The two
    // icons pushed last keep the divisor above zero. With 9 icons and 320 points of room the step
    // is 320 / 8 = 40, and the icons shrink in proportion to 0.7 * 40 / 50 = 0.56.
    const double step = std::clamp(room / static_cast<double>(icons.size() - 1), 1.0, kRowStep);
    const double scale = kIconScale * step / kRowStep * sg;

    Group& row = topBar.addGroup();
    Point at{kRowLeft * sg, game_.H - kRowRise * sg};
    for (const auto& [utype, image] : icons) {
        auto& icon = row.add<FaceItem>(at);
        icon.utype = utype;
        icon.w = icon.h = icon.addIconFrame(scale).width() * scale;
        icon.addImage(image, {}, scale);
        // A locked heroes guild gets no act, so confirm() answers it with the miss sound. The lock
        // is read once, while the row is built.
        if (utype != kHeroesGuild || !city_.heroesGuildLocked()) icon.act = [this, &icon] { city_.tryFaceItem(icon); };
        pointer.add(icon);
        at.x += step * sg;
    }
}

void CityController::press(const KeyEvent& event) {
    if (!event.isDown()) return;
    // The window or panel may have changed since the last frame, and the key must act on the
    // present target.
    keepPointerOnTarget();
    if (city_._msg_mc)
        pressOnModal(*city_._msg_mc, event.key);
    else
        pressInCity(event.key);
}

void CityController::pressOnModal(Modal& modal, Key key) {
    for (FaceItem* item : pointer.items())
        item->release();

    if (confirms(key)) return modal.act_a();
    if (isButtonB(key)) return modal.act_b();
    auto* panel = dynamic_cast<ListModal*>(&modal);
    if (!panel || (key != Key::left && key != Key::right)) return;
    const std::size_t count = panel->list.size();
    // Left adds count - 1 rather than subtracting 1, because the index is unsigned. With 3
    // choices, left from 0 gives (0 + 2) % 3 = 2, and right from 2 gives 0. An empty list would
    // divide by zero.
    panel->list_i = (panel->list_i + (key == Key::left ? count - 1 : 1)) % count;
    keepPointerOnTarget();
}

void CityController::pressInCity(Key key) {
    if (isDirection(key))
        pointer.move(key, kPointerSearch);
    else if (confirms(key))
        confirm();
    else if (isButtonB(key) || key == Key::leftShoulderButton1 || key == Key::leftShoulderButton2)
        city_.goBack();
    else if (key == Key::rightShoulderButton1 || key == Key::rightShoulderButton2)
        game_.show_globalmap();
    else if (isButtonX(key))
        city_.open_wnd(kBestiary);
    else if (isButtonY(key))
        city_.open_wnd(kAchievements);
}

void CityController::confirm() {
    // press() has just run keepPointerOnTarget, which sends a pointer without a target back to
    // index 0, the start of the icon row.
    const FaceItem& target = *pointer.current();
    if (!target.act) return game_.sound_play("pack_click_miss");
    game_.sound_play("pack_click");
    target.run();
    game_.removeHint();
}

void CityController::stepBack() {
    if (pointer.index > 0) --pointer.index;
    keepPointerOnTarget();
}

// Windows and panels come and go under the pointer, and it must always mark what the confirm key would act on.
void CityController::keepPointerOnTarget() {
    // Items can leave the list while the pointer is on them; index 0 belongs to the icon row,
    // which stays.
    if (!pointer.current()) pointer.index = 0;
    const auto* panel = dynamic_cast<const ListModal*>(city_._msg_mc.get());
    // In a ListModal the selected choice is the target, whatever item the pointer's own index
    // names. Under other modals the current item stays the target.
    FaceItem* target = panel ? panel->list[panel->list_i] : pointer.current();
    if (target && marked_ != target) pointer.pointer_set(*target);
}

} // namespace dunmarrow
