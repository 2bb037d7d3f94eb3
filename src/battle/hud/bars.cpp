/*
 * Lays out the rows of icons and feeds them the passing time and the silver. An icon made by
 * addIcon goes through list, which appends it, puts it in its place and then reports it through
 * onAdded; units and spells then slide in towards that place. The unit and spell bars are filled
 * by ini from the player's progress and advanced by turn, while the hero bar has neither and
 * follows the field's signals instead.
 */
#include "battle/hud/bars.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kIconPoints = 40;
constexpr double kPitch = 0.93;        // of the icon size
constexpr double kPointerInset = 4;    // points
constexpr double kUnitsRiseFrom = 180; // below their places
constexpr double kSpellsSlideFrom = -60;
constexpr Millis kSlideTime = 400;
constexpr Millis kSlideTimePerIcon = 90;

} // namespace

double barIconSize(const Game& game) {
    return kIconPoints * game.scaleGraphics;
}

IconBar::IconBar(Game& game) : Group(game.stage), game_(game) {}

// Counts a whole pitch for the last icon too, so that a bar set at this distance keeps the
// spacing. Three icons of size 40 give 3 * 0.93 * 40 = 111.6, while right() takes the last one's
// full side, 2.86 * 40 = 114.4.
double IconBar::length() const {
    return static_cast<double>(icons_.size()) * kPitch * barIconSize(game_);
}

double IconBar::right() const {
    if (icons_.empty()) return x;
    return x + ((static_cast<double>(icons_.size()) - 1) * kPitch + 1) * barIconSize(game_);
}

void IconBar::block() {
    blocked_ = true;
    for (BarIcon* icon : icons_)
        icon->shade(1);
}

void IconBar::rebuild() {
    // A slide still running would carry its icon to the place it had on the old screen.
    for (const Subscription& slide : std::exchange(slides_, {}))
        slide.cancel();
    for (std::size_t i = 0; i < icons_.size(); ++i)
        place(i);
}

BarIcon& IconBar::list(BarIcon& icon) {
    icons_.push_back(&icon);
    place(icons_.size() - 1);
    if (blocked_) icon.shade(1);
    // Comes after the icon has joined icons_, so that a listener that reads length() counts it.
    if (onAdded) onAdded(icon);
    return icon;
}

void IconBar::place(std::size_t index) {
    const double size = barIconSize(game_);
    BarIcon& icon = *icons_[index];
    icon.setPosition({(static_cast<double>(index) * kPitch + 0.5) * size, -size / 2});
    icon.setScale(size / BarIcon::kArtSize);
    icon.w = icon.h = icon.mtype == BarIcon::Mtype::hero ? size : size - kPointerInset * game_.scaleGraphics;
}

void IconBar::slideIn(BarIcon& icon, Point from) {
    // The place that list has just set is the goal, so this must follow addIcon. The time counts
    // the new icon: 490 ms for the first, 670 for the third, so later ones trail.
    const Point to = icon.position();
    icon.setPosition(from);
    const Millis time = kSlideTime + kSlideTimePerIcon * static_cast<double>(icons_.size());
    slides_.push_back(icon.tween({.time = time, .easing = Easing::outQuad, .x = to.x, .y = to.y}));
}

void screenGameFaceUnits::ini() {
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const auto type = game_.progress.login_obj_slots_get(slot);
        const bool worksForSilver = type == UnitType::tax_collector || type == UnitType::gnom;
        if (type && !(worksForSilver && field_.silver_freeze)) add_unit_to_list(*type);
    }
}

bool screenGameFaceUnits::add_unit_to_list(UnitType type) {
    if (game_.progress.login_obj_get_item_lvl(unitData(type).id) == 0) return false;
    BarIcon& icon = addIcon(type);
    slideIn(icon, {icon.x, icon.y + kUnitsRiseFrom});
    return true;
}

void screenGameFaceUnits::turn(Millis dt, double silver) {
    // Turning a reloading icon would shrink the shade that block() laid over it.
    if (blocked()) return;
    for (BarIcon* icon : icons()) {
        // At the limit the icon is not turned, so its reload stands still until the count drops.
        if (get_units_count(field_, _player_gid, icon->type) >= icon->limit)
            icon->showLimitReached();
        else
            icon->turn(dt, silver);
    }
}

void screenGameFaceSpells::ini() {
    const GameData& data = game_.content.data_xml;
    for (const ItemEntry& entry : data.items) {
        if (!entry.cast || game_.progress.login_obj_get_item_lvl(entry.type) == 0) continue;
        BarIcon& icon = addIcon(Spell{&entry, spellKindNamed(entry.type)});
        slideIn(icon, {kSpellsSlideFrom * korviScale::scaleDevice, icon.y});
    }
}

void screenGameFaceSpells::turn(Millis dt, double silver) {
    for (BarIcon* icon : icons())
        icon->turn(dt, silver);
}

HeroBar::HeroBar(Game& game, Field& field) : IconBar(game) {
    field.heroJoined.connect(*this, [this](objHero& hero) { addIcon(hero); });
    field.heroFell.connect(*this, [this](const objHero& hero) {
        if (BarIcon* icon = iconOf(hero)) icon->fadeShadeIn();
    });
    field.heroRevived.connect(*this, [this](const objHero& hero) {
        if (BarIcon* icon = iconOf(hero)) icon->shade(0);
    });
}

BarIcon* HeroBar::iconOf(const objHero& hero) const {
    const auto found = std::ranges::find_if(icons(), [&](const BarIcon* icon) { return icon->hero == &hero; });
    return found == icons().end() ? nullptr : *found;
}

} // namespace dunmarrow
