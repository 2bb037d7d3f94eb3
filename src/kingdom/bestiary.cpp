/*
 * Shows the icons of both sides on the left and a page for the chosen unit on the right. The
 * constructor lays out the icons once, while showItemInfo empties and refills page_ whenever
 * another unit is chosen. Icons and facts sit in separate touch lists, and touched decides between
 * them by distance. The facts themselves come from bestiaryFacts.
 */
#include "kingdom/bestiary.hpp"

#include "kingdom/bestiary_facts.hpp"
#include "kingdom/labels.hpp"
#include "kit/geometry.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kContentHeight = 266;

// The icons.
constexpr Point kFirstIcon{28, 40};
constexpr double kIconStep = 40;
constexpr double kIconShare = 0.65; // of the window's width
constexpr double kIconSide = 35;
constexpr double kIconReach = 40;
constexpr double kRowsBetweenSides = 1.2;
constexpr Point kBandAt{0, 20};
constexpr Size kBand{60, 20};
constexpr double kBandAlpha = 0.45;

// The page, about the centre of its portrait.
constexpr double kPageInset = 80;
constexpr double kPageRise = 30;
constexpr double kPortraitScale = 1.5;
constexpr Point kTitleAt{0, -60};
constexpr double kTitleBarWidth = 90;
constexpr double kTitleSize = 11;
constexpr double kTitleRoom = 66;
constexpr Point kBadgeAt{-25, 35};
constexpr double kBadgeScale = 0.75;
constexpr Size kBadgePlate{22, 15};
constexpr double kLevelSize = 20;

// Its facts, each drawn at half scale.
constexpr int kFactColumns = 3;
constexpr Point kFirstFact{-30, 62};
constexpr Size kFactStep{30, 26};
constexpr double kFactReach = 30;
constexpr Point kValueAt{0, 10};
constexpr Size kValuePlate{50, 18};
constexpr double kValuePlateAlpha = 0.55;
constexpr double kValueSize = 22;

} // namespace

buildingBook::buildingBook(screenCity& city)
    : CityWindow(city, "book", screenLess(city, 40, 94, kContentHeight)), facts_(withinReach(onScreen(kFactReach))),
      page_(content_.addGroup({room_.w - kPageInset, room_.h / 2 - kPageRise})) {
    items_list.hitTest = withinReach(onScreen(kIconReach));
    // The inner call runs first, and its result places the second side. If the first side ends
    // within row 1, the second starts at row 2.2, which leaves a small gap between them.
    addSide(ALIGN_EVIL, addSide(ALIGN_GOOD, 0) + kRowsBetweenSides);
}

double buildingBook::addSide(Alignment side, double row) {
    // The index of the last column, not a count. A room 480 wide gives 312 / 40, cut to 7, so a
    // row holds eight icons.
    const int lastColumn = static_cast<int>(kIconShare * room_.w / kIconStep);
    int column = 0;
    for (const UnitData& unit : unitList()) {
        if (unit.align != side) continue;
        // The factor 1.0 makes the column a double, as braces do not accept an int there. Row 2.2
        // gives a y of 40 + 88 = 128.
        addIcon(unit, kFirstIcon + Point{1.0 * column, row} * kIconStep);
        if (++column > lastColumn) {
            column = 0;
            ++row;
        }
    }
    return row;
}

void buildingBook::addIcon(const UnitData& unit, Point at) {
    auto& icon = content_.add<FaceItem>(at);
    icon.utype = unit.id;
    icon.w = icon.h = kIconSide;
    // Brings the frame down or up to 35 units. Whatever is added to the icon is scaled with it, so
    // the band is measured in the frame's own units.
    icon.setScale(kIconSide / kIconFrameSide);
    icon.addIconFrame();
    items_list.add(icon);

    // A level below 1 means that the type is still locked. Debug mode opens every page.
    if (game_.progress.login_obj_get_item_lvl(unit.id) < 1 && !game_.options.options_debug) {
        addLockedPortrait(icon);
        icon.hint_txt = "locked";
        // A locked icon still joins the touch list and has a hint, but its empty action and
        // missing onSelect leave the page as it is.
        icon.act = [] {};
        return;
    }
    icon.addRect(kBandAt, kBand, kBlack.withAlpha(kBandAlpha));
    icon.addImage(unitIconPath(unit.id));
    icon.hint_txt = unit.id + "_hint";
    // The unit is captured by reference, so the entries of unitList() must outlive the window.
    icon.act = icon.onSelect = [this, &unit] { showItemInfo(unit); };
}

void buildingBook::showItemInfo(const UnitData& unit) {
    game_.showHint(unit.id + "_hint");
    // Stores the new unit and compares the old one in a single step. Choosing the same unit again
    // repeats the hint but does not rebuild the page.
    if (std::exchange(shown_, &unit) == &unit) return;
    if (game_.options.options_debug) game_.editor_selected_unit = unit.type;

    page_.removeChildren();
    page_.addImage(unitIconPath(unit.id), {}, kPortraitScale);

    Panel& bar = add_bar(page_, "bar_gold", kTitleBarWidth);
    bar.setPosition(kTitleAt);
    bar.setScale(0.5);
    addLabel(game_, page_, game_.get_txt(unit.id), kTitleAt, kTitleSize, kTitleRoom).fill = kBlack;

    const int level = bestiaryLevel(game_, unit);
    addLevelBadge(page_, level, kBadgeAt, kBadgeScale);
    addFigure(page_, std::to_string(level), kBadgeAt, kLevelSize, kBadgePlate, kBandAlpha);

    int place = 0;
    // The range fact uses the missile's own art as its picture, so equal paths tell that this
    // picture needs fitting.
    for (const BestiaryFact& fact : bestiaryFacts(game_, unit))
        add_info_item(fact, place++, fact.picture == unit.bullet_art);
}

void buildingBook::add_info_item(const BestiaryFact& fact, int place, bool isMissile) {
    // Fills rows of three from the left. Place 4 is column 1 of row 1, so the entry stands at (-30
    // + 30, 62 + 26), which is (0, 88).
    const Point offset{kFactStep.w * (place % kFactColumns), kFactStep.h * (place / kFactColumns)};
    auto& entry = page_.add<FaceItem>(kFirstFact + offset);
    entry.hint_txt = fact.hint;
    entry.setScale(0.5);
    Image& picture = addOptionalImage(entry, fact.picture);
    if (isMissile) fitMissileIcon(picture);
    // A trait without a number, such as a spell, gets no plate.
    if (!fact.value.empty()) addFigure(entry, fact.value, kValueAt, kValueSize, kValuePlate, kValuePlateAlpha);
    facts_.add(entry);
}

void buildingBook::touched(const TouchEvent& event) {
    if (!event.isDown()) return game_.removeHint();

    const Point touch = event.position();
    const FaceItem* icon = items_list.nearest(touch);
    const FaceItem* fact = facts_.nearest(touch);
    // Both lists may offer something for one touch, and the closer one wins. At equal distance the
    // icon does, because the comparison is strict.
    if (fact && (!icon || get_dd(fact->localToContent(), touch) < get_dd(icon->localToContent(), touch))) {
        // A touch that belongs to a fact must not leave an icon held as well.
        items_list.releaseAll();
        fact->showHint(game_);
    } else {
        items_list.pick(touch);
    }
}

} // namespace dunmarrow
