/*
 * Draws the bars of a building window and keeps them in step with the level that the profile holds
 * for each id. A constructor lays out the black bar and its contents and hangs the first price
 * tag. After a purchase, deliver() raises the level, lets the kind of bar react through
 * delivered(), and replaces the tag. The level is read from the profile whenever it is needed and
 * is not stored in the bar. Taking the gold is the caller's part, and comes before deliver().
 */
#include "kingdom/ware_bars.hpp"

#include "kingdom/labels.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

// In bar units.
constexpr Point kTagAt{0, 24};

constexpr double kUnitBarStretch = 11;
constexpr Point kPortraitAt{-110, 0};
constexpr double kPortraitScale = 0.85;
constexpr double kLockedAlpha = 0.4;
constexpr Point kUnitNameAt{6, -14};
constexpr Point kUnitLevelAt{6, 3};
constexpr double kUnitTextRoom = 170;
constexpr Point kBadgeAt{118, 0};

constexpr Point kTrackStart{-82, 18};
constexpr double kTrackLength = 184;
constexpr double kTrackWidth = 6;
constexpr double kFillMargin = 2;
constexpr double kFillWidth = 4;
// Keeps the fill a little short of the track's end: at most 0.99 of 180 units, or 178.2.
constexpr double kFullestFill = 0.99;
constexpr Color kTrackColor{0.863, 0.863, 0.863};
constexpr Color kFillColor{0.118, 0.118, 0.784};

constexpr double kItemBarStretch = 5;
constexpr Point kItemPictureAt{-44, -2};
constexpr double kItemPictureScale = 0.8;
constexpr Point kItemNameAt{21, -5};
constexpr double kItemNameRoom = 86;

// Divided by the scale of the bar, which shrinks the text back: 14 becomes 15.3125 bar units,
// drawn at 14.
constexpr double kLargeText = 14 / kWareScale;
constexpr double kSmallText = 12 / kWareScale;

// An id that the game data lacks is sold on the default terms.
ItemEntry termsOf(const Shell& shell, const std::string& id) {
    const ItemEntry* entry = shell.content.data_xml.get_xml_item(id);
    return entry ? *entry : ItemEntry{};
}

} // namespace

GoldLabel& addWareTag(Group& ware, double price) {
    GoldLabel& tag = add_price_tag(ware, price, kTagAt);
    tag.setScale(0.5);
    return tag;
}

WareBar::WareBar(Shell& shell, Point at, std::string id, int max, double stretch)
    : FaceItem(shell.stage, at), shell_(shell), max_(max) {
    utype = std::move(id);
    setScale(kWareScale);
    const Group& bar = addBar("black_bar", stretch);
    // The bar is measured in bar units, while w and h take in the scale set on the ware.
    w = bar.width() * kWareScale;
    h = bar.height() * kWareScale;
    _over = addBar("black_baro", stretch);
    _over->alpha = 0;
}

// Stretches the middle picture and sets the same end picture at both sides, mirrored on the left
// by a scale of -1. With a middle 10 wide and a stretch of 11, the ends start at -55 and 55.
Group& WareBar::addBar(std::string_view name, double stretch) {
    Group& bar = addGroup();
    Image& middle = bar.addImage(fmt::format("image/{}_m.png", name));
    middle.xScale = stretch;
    for (const double side : {-1, 1}) {
        Image& end = bar.addImage(fmt::format("image/{}_r.png", name), {side * stretch * middle.width() / 2, 0});
        end.anchorX = 0;
        end.xScale = side;
    }
    return bar;
}

int WareBar::level() const {
    return shell_.progress.login_obj_get_item_lvl(utype);
}

void WareBar::deliver() {
    // The level goes up first, because delivered() and refreshTag() read it for the icon, the
    // price and the sold-out test.
    shell_.progress.login_obj_add_item_lvl(utype);
    delivered();
    refreshTag();
}

void WareBar::refreshTag() {
    if (_tag) _tag->removeSelf();
    // A ware at its highest level is left without a tag.
    if (!soldOut()) _tag = addWareTag(*this, price());
}

UnitBar::UnitBar(Shell& shell, Point at, const UnitData& unit)
    : WareBar(shell, at, unit.id, 1, kUnitBarStretch), unit_(unit) {
    portrait_ = addImage(unitIconPath(unit.id), kPortraitAt, kPortraitScale);
    addLabel(shell, *this, shell.get_txt(unit.id), kUnitNameAt, kLargeText, kUnitTextRoom);
    if (level() > 0)
        addExperience();
    else
        portrait_->alpha = kLockedAlpha;
    // Called from here and not from the base constructor, where price() is still pure virtual.
    refreshTag();
}

void UnitBar::addExperience() {
    addLabel(shell_, *this, fmt::format("{} {}", shell_.get_txt("level"), level()), kUnitLevelAt, kSmallText,
             kUnitTextRoom);
    addLevelBadge(*this, level(), kBadgeAt, 0.5);

    const int xp = shell_.progress.login_obj_get_xp(unit_.type);
    const int reached = xp_get_max(level());
    const int next = xp_get_max(level() + 1);
    // The share of the way from this level's threshold to the next. With thresholds of 100 and
    // 300, 150 points give 50 / 200 = 0.25, a fill of 45 units. The factor 1.0 prevents an integer
    // division.
    const double fill = std::clamp(1.0 * (xp - reached) / (next - reached), 0.0, kFullestFill);
    const Point fillStart = kTrackStart + Point{kFillMargin, 0};
    addLine(kTrackStart, kTrackStart + Point{kTrackLength, 0}, kTrackWidth, kTrackColor);
    if (fill > 0)
        addLine(fillStart, fillStart + Point{(kTrackLength - 2 * kFillMargin) * fill, 0}, kFillWidth, kFillColor);

    hint_txt = fmt::format("{}, {}:{}, {}: {}/{}.", shell_.get_txt(unit_.id), shell_.get_txt("lvl"), level(),
                           shell_.get_txt("exp"), xp, next);
}

// Brings the portrait to full strength; the level and the experience track are drawn by the
// constructor alone.
void UnitBar::delivered() {
    shell_.sound_play(unit_.dmg_type == DAMAGE_TYPE_MAGIC ? "mage_unit_ready" : "physic_unit_ready");
    shell_.progress.login_obj_slots_add_new(unit_.type);
    portrait_->alpha = 1;
}

ItemBar::ItemBar(Shell& shell, Point at, const std::string& id)
    : WareBar(shell, at, id, termsOf(shell, id).max, kItemBarStretch) {
    addLabel(shell, *this, shell.get_txt(id), kItemNameAt, kSmallText, kItemNameRoom);
    refreshItem();
    hint_txt = shell.get_txt(id + "_desc");
    refreshTag();
}

int ItemBar::price() const {
    return termsOf(shell_, utype).priceAfter(level());
}

void ItemBar::refreshItem() {
    if (item_ico) item_ico->removeSelf();
    item_ico = addOptionalImage(*this, ownedItemIconPath(shell_, utype), kItemPictureAt, kItemPictureScale);
}

void ItemBar::delivered() {
    refreshItem();
    shell_.sound_play("open_chest");
}

} // namespace dunmarrow
