/*
 * Lays the buildings out on a grid from the game data, rings each with smaller nodes for its units
 * and items, and joins them by lines. The lines go into a group that is added before the nodes, so
 * they stay under the icons even when drawn later. All nodes share items_list, but only buildings
 * get an action; the others just have a hint. A tap on a building ends in visit, which opens its
 * window or offers to buy it.
 */
#include "kingdom/overview.hpp"

#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kit/building_dialogs.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kLeastHeight = 268;
constexpr double kHintRoom = 22;
constexpr double kTop = 30;
constexpr Size kGridStep{130, 96};
constexpr double kBuildingSide = 50;
constexpr double kBuildingIconScale = 0.8;
constexpr double kSatelliteSide = 30;
constexpr double kSatelliteIconScale = 0.5;
constexpr double kPortraitScale = kSatelliteSide / kIconFrameSide; // a portrait fills its frame
constexpr double kUnitStep = 40;
constexpr double kUnitDrop = 44;
// The first four places are at the sides. The last two fall into the row of the units, so a
// building that fills them has no room there for units.
constexpr Point kItemSlots[] = {{44, -15}, {44, 15}, {-44, -15}, {-44, 15}, {15, 44}, {-15, 44}};

constexpr double kPathWidth = 3;
constexpr Color kPathColor = kWhite.withAlpha(0.4);
constexpr double kRoadWidth = 5;
constexpr Color kRoadColor = kWhite.withAlpha(0.6);
constexpr std::pair<const char*, const char*> kRoads[] = {
    {"castle", "warrior_guild"},     {"castle", "ranger_guild"}, {"castle", "wizard_guild"},
    {"warrior_guild", "blacksmith"}, {"ranger_guild", "market"}, {"wizard_guild", "library"},
};

WindowShape overviewShape(const screenCity& city) {
    WindowShape shape = screenLess(city, 40, 80, kLeastHeight);
    // On a low screen the window reaches under the hint bar, which must not cover the last row.
    if (shape.height < kLeastHeight) {
        shape.height = kLeastHeight;
        shape.contentHeight += kHintRoom;
    }
    return shape;
}

} // namespace

buildingGrid::buildingGrid(screenCity& city)
    : CityWindow(city, "grid", overviewShape(city)), lines_(content_.addGroup()) {
    // The reach is worked out for each node, since buildings are 50 wide and satellites 30.
    items_list.hitTest = [this](const FaceItem& node, Point touch) {
        return withinReach(onScreen(node.w))(node, touch);
    };
    for (const CityEntry& building : game_.content.data_xml.city)
        addBuilding(building);
    addRoads();
}

// The grid's x counts from the middle of the window and its y from the top, so x -1, y 1 lies 130
// left of the middle and 126 down.
Point buildingGrid::placeOf(const CityEntry& building) const {
    return {room_.w / 2 + kGridStep.w * building.x, kTop + kGridStep.h * building.y};
}

void buildingGrid::addBuilding(const CityEntry& building) {
    const Progression& progress = game_.progress;
    const Point hub = placeOf(building);
    FaceItem& node = addNode(building.type, hub, kBuildingSide);
    node.addImage(buildingIconPath(game_, building.type), {}, kBuildingIconScale);
    node.act = [this, type = building.type] { visit(type); };

    // Centres the row: three units stand at -40, 0 and 40. The size becomes a double before one is
    // taken off, as an unsigned zero would wrap round.
    Point offset{-kUnitStep * (static_cast<double>(building.units.size()) - 1) / 2, kUnitDrop};
    for (const UnitType type : building.units) {
        const std::string& id = unitData(type).id;
        const bool unlocked = progress.login_obj_get_item_lvl(id) > 0;
        FaceItem& unit = addSatellite(id, hub, offset);
        if (unlocked)
            unit.addImage(unitIconPath(id), {}, kPortraitScale);
        else
            unit.addImage("image/unit_locked2.png", {}, kSatelliteIconScale);
        offset.x += kUnitStep;
    }

    // Items beyond the sixth get no node.
    for (std::size_t slot = 0; slot < std::min(building.items.size(), std::size(kItemSlots)); ++slot) {
        const std::string& id = building.items[slot];
        FaceItem& item = addSatellite(id, hub, kItemSlots[slot]);
        addOptionalImage(item, ownedItemIconPath(game_, id), {}, kSatelliteIconScale);
    }
}

FaceItem& buildingGrid::addNode(const std::string& id, Point at, double side) {
    auto& node = content_.add<FaceItem>(at);
    node.utype = id;
    node.w = node.h = side;
    node.addIconFrame(side / kIconFrameSide);
    // An id without a hint text in the language leaves the node without a hint, even if it has a
    // name.
    if (game_.language.get_bol(id + "_hint")) node.hint_txt = game_.get_txt(id) + " - " + game_.get_txt(id + "_hint");
    items_list.add(node);
    return node;
}

FaceItem& buildingGrid::addSatellite(const std::string& id, Point hub, Point offset) {
    lines_.addLine(hub, hub + offset, kPathWidth, kPathColor);
    return addNode(id, hub + offset, kSatelliteSide);
}

void buildingGrid::addRoads() {
    const GameData& data = game_.content.data_xml;
    for (const auto& [fromType, toType] : kRoads) {
        const CityEntry* from = data.findCityBuilding(fromType);
        const CityEntry* to = data.findCityBuilding(toType);
        // A road is left out when the data lacks either of its ends.
        if (from && to) lines_.addLine(placeOf(*from), placeOf(*to), kRoadWidth, kRoadColor);
    }
}

void buildingGrid::touched(const TouchEvent& event) {
    if (_parent._msg_bol() || event.phase == TouchPhase::cancelled) return;
    // The node is looked up afresh at each event, so lifting the finger runs the one under it
    // then, not the one first pressed.
    const FaceItem* node = items_list.pick(event.position());
    if (event.isDown()) {
        if (node) node->showHint(game_);
        return;
    }
    if (node) node->run();
    game_.removeHint();
}

void buildingGrid::visit(const std::string& type) {
    if (game_.progress.login_obj_get_item_lvl(type) < 1) return buyBuilding(game_, *this, type);
    game_.sound_play("pack_listing");
    _parent.open_wnd(type);
}

} // namespace dunmarrow
