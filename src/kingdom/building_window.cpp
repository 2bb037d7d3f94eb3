/*
 * Shows one building with its picture, an icon for its level and bars for the units and items in
 * its setup. The icon and the bars all join items_list, and touched runs the action of the one
 * that follow returns. A purchase goes through tryFaceItem, which either delivers the ware, offers
 * an upgrade of the building or does nothing. The building's level is read from the profile each
 * time it is needed.
 */
#include "kingdom/building_window.hpp"

#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kingdom/ware_bars.hpp"
#include "kit/building_dialogs.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr double kFullHeight = 220;
constexpr double kContentHeight = 210;
// A building of level 2 sells to wares below level 4. From there on, the touch offers an upgrade
// of the building.
constexpr int kWareLevelsPerBuildingLevel = 2;

constexpr double kLevelIconInset = 40;
constexpr double kPictureTop = 26;
constexpr double kNoteTop = 16;
constexpr double kNoteSize = 12;
constexpr double kTitleRoom = 110;

// The bars' columns count from the window's right edge.
constexpr double kUnitColumn = 150;
constexpr double kItemColumns[] = {216, 84}; // flush with the unit bars, and clear of the frame
constexpr double kBarsWidth = 300;
constexpr double kBarsTop = 30;
constexpr int kRows = 3;
constexpr double kRowOverlap = 10; // in screen units

WindowShape buildingShape(const screenCity& city) {
    WindowShape shape = screenLess(city, 30, 90, kContentHeight);
    // On a tall screen the window stops growing at this height.
    shape.height = std::min(shape.height, kFullHeight);
    return shape;
}

} // namespace

windowCityBuilding::windowCityBuilding(screenCity& city, BuildingSetup setup)
    : CityWindow(city, setup.type, buildingShape(city)), setup_(std::move(setup)) {
    // A stored level above the maximum is lowered in the profile itself. This comes first because
    // the pictures below are named after the level.
    if (level() > kMaxBuildingLevel) game_.progress.login_obj_set_item_lvl(setup_.type, kMaxBuildingLevel);
    const CityEntry* entry = game_.content.data_xml.findCityBuilding(setup_.type);

    addPicture();
    if (entry && entry->onetime)
        addLabel(game_, content_, game_.get_txt("onetime_desc"), {room_.w / 4, kNoteTop}, kNoteSize,
                 room_.w / 2 - kTitleRoom);
    // A building without an entry has no limit of its own, so the general one applies.
    addLevelIcon(entry ? entry->lvlmax : kMaxBuildingLevel);
    addBars();
    addTouchDot();
}

int windowCityBuilding::level() const {
    return game_.progress.login_obj_get_item_lvl(setup_.type);
}

void windowCityBuilding::addPicture() {
    // Lines the picture up with the left and lower edges of the level icon's cell, whose centre is
    // 40 from both sides of the window.
    const double margin = kLevelIconInset - kWareCell / 2;
    Image& picture = content_.addImage("image/buildings/" + setup_.type + ".png", {margin, room_.h - margin});
    picture.setAnchor(0, 1);
    // The smallest of the three keeps the picture clear of the bars and of the top, and never
    // enlarges it.
    picture.setScale(std::min(
        {1.0, (room_.w - kBarsWidth - margin) / picture.width(), (room_.h - kPictureTop - margin) / picture.height()}));
}

void windowCityBuilding::addLevelIcon(int lvlmax) {
    auto& icon = content_.add<FaceItem>(Point{kLevelIconInset, room_.h - kLevelIconInset});
    icon.utype = setup_.type;
    icon.w = icon.h = kWareCell;
    icon.setScale(kWareScale);
    icon.addImage(fmt::format("image/gui_castle/bld_lvl_{}.png", level()));
    icon.addOver(fmt::format("image/gui_castle/bld_lvl_{}_over.png", level()));
    icon.act = [this] { offerUpgrade(); };
    // The hint goes by the general maximum, the price tag by the building's own lvlmax.
    if (level() < kMaxBuildingLevel) icon.hint_txt = fmt::format("{} {}", game_.get_txt("upgrade_to"), level() + 1);
    if (level() < lvlmax) addWareTag(icon, uprgadeGetPrice(game_, setup_.type));
    items_list.add(icon);
}

void windowCityBuilding::addBars() {
    // The overlap is given in screen units and must be divided by the scale: at a scale of 2 it
    // takes 5 off the step.
    const double rowStep = kWareCell - kRowOverlap / game_.scaleGraphics;
    // Centres a block of three full cells in the height, however many bars there really are.
    double y = kBarsTop + (room_.h - kRows * kWareCell) / 2;

    for (const UnitType type : setup_.units) {
        auto& bar = content_.add<UnitBar>(game_, Point{room_.w - kUnitColumn, y}, unitData(type));
        bar.act = [this, &bar] { tryFaceItem(bar); };
        items_list.add(bar);
        y += rowStep;
    }

    // Items continue below the units, two to a row. With three items, the third begins a new row
    // in the first column.
    std::size_t column = 0;
    for (const std::string& id : setup_.items) {
        auto& bar = content_.add<ItemBar>(game_, Point{room_.w - kItemColumns[column], y}, id);
        bar.act = [this, &bar] {
            // The points are given only after a purchase that went through, and only where the
            // setup names a reward.
            if (tryFaceItem(bar) && setup_.onBuyItem) game_.progress.rewards_add_point(*setup_.onBuyItem);
        };
        items_list.add(bar);
        column = (column + 1) % std::size(kItemColumns);
        if (column == 0) y += rowStep;
    }
}

void windowCityBuilding::touched(const TouchEvent& event) {
    const auto* unitBar = dynamic_cast<const UnitBar*>(items_list.nearest(event.position()));
    // The cast gives null for anything but a unit bar, and when nothing is near. A bar that is
    // already selected does not bring up its information again.
    if (unitBar && !unitBar->_selected) game_.info_global_show(UnitInfo{findUnit(unitBar->utype)->type, {}});
    if (const FaceItem* item = items_list.follow(game_, event, SlidingOff::keepsHint)) item->run();
}

void windowCityBuilding::offerUpgrade() {
    // At the maximum level this does nothing, so callers need not check.
    if (level() < kMaxBuildingLevel) upgradeBuilding(game_, _parent, setup_.type);
}

bool windowCityBuilding::tryFaceItem(WareBar& bar) {
    // This comes before the level check, so that a ware with nothing left to sell does not lead to
    // an upgrade offer.
    if (bar.soldOut()) return false;
    // At building level 0 the limit is 0, so even a ware of level 0 leads to the offer.
    if (bar.level() >= kWareLevelsPerBuildingLevel * level()) {
        offerUpgrade();
        return false;
    }
    // Taking the money must be the last condition, since it changes the profile: a purchase
    // stopped by an earlier check costs nothing. If the money cannot be taken, nothing is
    // delivered.
    if (_parent._msg_bol() || !game_.progress.login_obj_remove_money(bar.price())) return false;
    bar.deliver();
    return true;
}

} // namespace dunmarrow
