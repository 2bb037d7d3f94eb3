/*
 * Lets the player choose a new hero from a grid of unit types. The candidates and their terms come
 * from heroCandidates, and those already serving are left out. Pressing an icon describes the
 * unit; completing the touch appoints it, sends the player to the store or asks about the price in
 * gold. Each successful way ends in appoint(), which saves the hero and returns to the heroes
 * guild.
 */
#include "kingdom/hero_select.hpp"

#include "kingdom/hero_offers.hpp"
#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kingdom/window_registry.hpp"
#include "kit/question.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr double kFullHeight = 240;
constexpr double kHintRise = 18;
constexpr double kHintSize = 20;
constexpr double kHintMargins = 30;

constexpr double kIconsTop = 50;
constexpr double kIconStep = 70;
constexpr double kIconScale = 0.75;
constexpr double kIconReach = 20;
constexpr Millis kFadeTime = 400;
constexpr Millis kFadeTimePerIcon = 100;

// In the icon's own units.
constexpr double kLevelSize = 16;
constexpr double kPercentSize = 14 / kIconScale;
constexpr double kNameSize = 16 / kIconScale;
constexpr double kNameGap = 10; // points between the plates of neighbours
constexpr double kNameRoom = (kIconStep - kNameGap) / kIconScale;

WindowShape selectionShape(const screenCity& city) {
    WindowShape shape = screenLess(city, 40, 86, kFullHeight);
    // screenLess follows the screen's height, and here it is capped at 240. On a lower screen the
    // window shrinks, and the content is scaled down with it.
    shape.height = std::min(shape.height, kFullHeight);
    return shape;
}

void appoint(screenCity& city, const UnitData& unit) {
    // The guild's window is built from the profile as it opens, so the hero must be saved first.
    city.game().progress.hero_set(unit.uid);
    city.close_wnd();
    city.open_wnd(kHeroesGuild);
}

void appointBought(screenCity& city, const UnitData& unit) {
    // Written before the appointment, so that the reopened guild finds both the level and the hero
    // in the profile.
    city.game().progress.login_obj_set_item_lvl(unit.id, kBoughtHeroLevel);
    appoint(city, unit);
}

} // namespace

windowHeroSelect::windowHeroSelect(screenCity& city)
    : CityWindow(city, "select_hero", selectionShape(city), kFaintHighlight) {
    // Replaces the base class's test by box with one by radius, which addIcon sets in icon.r.
    items_list.hitTest = withinOwnRadius();
    hintLine_ = addLabel(game_, content_, "", {room_.w / 2, room_.h - kHintRise}, kHintSize, room_.w - kHintMargins);

    const Profile& profile = game_.progress.login_obj;
    const std::vector<HeroCandidate> candidates = heroCandidates(game_.progress, game_.options);
    // At least one column, since place is divided by this number below. With 12 candidates and a
    // room 400 wide there are 400 / 70 = 5 columns, and the first icon stands at (400 - 280) / 2 =
    // 60.
    const int columns =
        std::max(1, std::min(static_cast<int>(candidates.size()), static_cast<int>(room_.w / kIconStep)));
    const Point first{(room_.w - kIconStep * (columns - 1)) / 2, kIconsTop};

    int place = 0;
    for (const HeroCandidate& candidate : candidates) {
        // Serving heroes are skipped before place is raised, so they leave no hole in the grid.
        if (candidate.unit->uid == profile.hero_id1 || candidate.unit->uid == profile.hero_id2) continue;
        // Integer division gives the row: with 5 columns, place 7 is in column 2 of row 1, at an
        // offset of 140, 70.
        const Point offset{kIconStep * (place % columns), kIconStep * (place / columns)};
        ++place;
        // place has been raised already, so the first icon fades in over 500 ms and each further
        // one over 100 ms more.
        fadeIn(addIcon(candidate, first + offset), kFadeTime + kFadeTimePerIcon * place, Easing::inQuad);
    }
}

void windowHeroSelect::removeAll() {
    // Touches are cancelled first; after that none can bring the unit's info back.
    CityWindow::removeAll();
    game_.info_global_close_ex();
}

FaceItem& windowHeroSelect::addIcon(const HeroCandidate& candidate, Point at) {
    const UnitData& unit = *candidate.unit;
    auto& icon = content_.add<FaceItem>(at);
    icon.utype = unit.id;
    icon.hint_txt = unit.id + "_hint";
    icon.w = icon.h = kIconFrameSide * kIconScale;
    icon.r = kIconReach;
    // Copies the candidate, because the list it comes from ends with the constructor. The unit it
    // points to belongs to the catalogue.
    icon.act = [this, candidate] { tryFaceItem(candidate); };
    icon.setScale(kIconScale);
    icon.addIconFrame();
    Image& portrait = icon.addImage(unitIconPath(unit.id));

    // A type that has a hero record shows that hero's level. One partly on its way to being free
    // shows its progress instead.
    if (const HeroObj* hero = game_.progress.hero_get_obj_by_id(unit.uid)) {
        addHeroBadge(icon, fmt::format("{} {}", game_.get_txt("lvl"), hero->lvl), kLevelSize);
    } else if (candidate.level > 0 && candidate.level < candidate.freeLevel) {
        // Multiplying before the integer division keeps the percentage from falling to 0: level 2
        // of 3 gives 200 / 3 = 66. The portrait's alpha is the same share as a fraction, about
        // 0.67.
        addHeroBadge(icon, fmt::format("{}%", 100 * candidate.level / candidate.freeLevel), kPercentSize);
        portrait.alpha = 1.0 * candidate.level / candidate.freeLevel;
    }
    addNamePlate(icon, game_.get_txt(unit.id), fontMain, kNameSize, kNameRoom);
    items_list.add(icon);
    return icon;
}

void windowHeroSelect::touched(const TouchEvent& event) {
    // Moves and releases go to follow(), which returns an icon when its action is due. A press
    // only describes and picks.
    if (!event.isDown()) {
        if (const FaceItem* icon = items_list.follow(game_, event)) icon->run();
        return;
    }
    const FaceItem* icon = items_list.nearest(event.position());
    // The icon's utype is a catalogue id, so findUnit has a unit to return. The selection is
    // tested before pick() below, which may change it; an icon already selected is not described
    // again.
    if (icon && !icon->_selected) describe(*findUnit(icon->utype));
    items_list.pick(event.position());
}

void windowHeroSelect::describe(const UnitData& unit) {
    const HeroObj* hero = game_.progress.hero_get_obj_by_id(unit.uid);
    // A type that has not served yet is described at level 1.
    game_.info_global_show(HeroInfo{unit.type, hero ? hero->lvl : 1});
    hintLine_->setText(game_.get_txt(unit.id + "_hint"));
}

// The answers may come after the window has closed, so they go to the city.
void windowHeroSelect::tryFaceItem(const HeroCandidate& candidate) {
    screenCity& city = _parent;
    const UnitData& unit = *candidate.unit;
    switch (candidate.terms) {
    // Appointing closes this window, so nothing of it may be used afterwards.
    case HeroCandidate::Terms::free: appoint(city, unit); break;
    case HeroCandidate::Terms::store:
        game_.korviShop.buyItem(unit.iap, city, [&city, &unit] { appointBought(city, unit); });
        break;
    case HeroCandidate::Terms::gold:
        const std::string cost = fmt::format("{}: {}", game_.get_txt("cost"), unit.heroPrice());
        // The question belongs to the city and can outlast this window; its answer uses only the
        // city and the catalogue's unit.
        show_wnd_question(game_, city, {game_.get_txt(unit.id), game_.get_txt(unit.id + "_hint"), cost},
                          [&city, &unit] {
                              // The gold is taken only on consent. If the sum cannot be removed,
                              // neither the level nor the hero changes.
                              if (city.game().progress.login_obj_remove_money(unit.heroPrice()))
                                  appointBought(city, unit);
                          });
        break;
    }
}

} // namespace dunmarrow
