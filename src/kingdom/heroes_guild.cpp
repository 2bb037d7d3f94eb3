/*
 * Fills two hero slots, and at times a friend slot, from the player's progress. drawHeroes can run
 * again later, as it clears the perks group and lays it out anew while the slots stay. An empty
 * perk place opens a PerkPanel as the city's modal, and the panel calls drawHeroes back once a
 * perk is bought. Actions wrapped by unlessModal do nothing while a modal is up. The slots must
 * exist before drawHeroes, which places the perks under them.
 */
#include "kingdom/heroes_guild.hpp"

#include "kingdom/friends_list.hpp"
#include "kingdom/guild_slot.hpp"
#include "kingdom/hero_offers.hpp"
#include "kingdom/labels.hpp"
#include "kingdom/perk_panel.hpp"
#include "kingdom/screen_city.hpp"
#include "kingdom/window_registry.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr int kWinsForSecondHero = 8;
constexpr double kContentHeight = 240;

// The three slots share the window's width.
constexpr int kColumns = 3;
constexpr int kFriendColumn = 2;
constexpr double kSlotY = 70;
constexpr double kColumnMargins = 16;

// The perks under a slot. More than fit are drawn smaller, in longer rows.
constexpr int kPerksPerRow = 4;
constexpr double kPerkStep = 36;
constexpr double kPerksDrop = 54; // from the slot's centre to the top of the first row
constexpr double kPerksFoot = 13;
constexpr double kPerkScale = 0.7;
constexpr double kPerkSide = 38;
constexpr double kPerkReach = 18;

// Finds the fewest columns, from four up, at which the rows fit. With n columns a row is drawn at
// 4/n of its size, so nine places in a height of two rows overflow at four columns (three rows)
// but fit at five, where two rows take 1.6. The height must be above zero when there are places,
// or the loop has no end.
int perkColumns(int places, double heightInRows) {
    int columns = kPerksPerRow;
    while ((places + columns - 1) / columns * kPerksPerRow > heightInRows * columns)
        ++columns;
    return columns;
}

} // namespace

buildingHero::buildingHero(screenCity& city)
    : CityWindow(city, "heroes_guild", screenLess(city, 40, 78, kContentHeight), kFaintHighlight),
      perks_(content_.addGroup()) {
    items_list.hitTest = withinOwnRadius();
    addHeroSlots();
    if (game_.options.options_gamecenter) addFriendSlot();
    drawHeroes();
}

// The modal is looked for when the action runs, not when it is wrapped.
std::function<void()> buildingHero::unlessModal(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (!_parent._msg_mc) action();
    };
}

GuildSlot& buildingHero::addSlot(int column, const std::string& caption, std::string hint,
                                 std::function<void()> action) {
    const double width = room_.w / kColumns;
    auto& slot = content_.add<GuildSlot>(game_, Point{width * (column + 0.5), kSlotY}, caption, width - kColumnMargins);
    slot.hint_txt = std::move(hint);
    slot.act = unlessModal(std::move(action));
    items_list.add(slot);
    return slot;
}

void buildingHero::addHeroSlots() {
    slots_[0] = addSlot(0, game_.get_txt("hero_slot") + " 1", "hero", [this] { chooseHero(1); });
    slots_[1] = addSlot(1, game_.get_txt("hero_slot") + " 2", "second_hero", [this] { chooseHero(2); });

    const int wins = game_.progress.login_obj_get_wins();
    if (wins >= kWinsForSecondHero) return;
    slots_[1]->act = nullptr;
    // Five wins of eight show as 62%, since the integer division drops the rest.
    slots_[1]->hint_txt = fmt::format("{} - {}%", game_.get_txt("locked"), 100 * wins / kWinsForSecondHero);
    slots_[1]->addImage("image/gui_map/lock.png");
}

void buildingHero::addFriendSlot() {
    GuildSlot& slot =
        addSlot(kFriendColumn, game_.get_txt("best_friend"), "best_friend", [this] { friends_->refresh_social_bar(); });
    const double width = room_.w / kColumns;
    friends_ =
        content_.add<FriendsList>(game_, slot, perks_, slot.x - width / 2, width - kIconFrameSide - kColumnMargins / 2);
}

void buildingHero::drawHeroes() {
    perks_.removeChildren();
    int number = 0;
    for (const Ref<GuildSlot>& slot : slots_) {
        HeroObj* hero = game_.progress.hero_get_obj(++number);
        if (!hero) continue;
        const std::string& id = get_unit_data_by_uid(hero->id)->id;
        slot->show(
            id, game_.get_txt(id), hero->lvl,
            fmt::format("{}:{}, {}:{}", game_.get_txt("kills"), hero->kills, game_.get_txt("deads"), hero->deads));
        drawPerks(*hero, slot->position());
    }
}

void buildingHero::drawPerks(HeroObj& hero, Point slot) {
    const int owned = static_cast<int>(hero.perks.size());
    const bool canLearn = !offeredPerks(game_.content.perks, hero).empty();
    // A level 5 hero with three perks gets two empty places. With nothing left to learn there are
    // none, which keeps the panel from opening without an offer.
    const int empty = canLearn ? std::max(0, hero.lvl - owned) + (game_.options.options_debug ? 1 : 0) : 0;

    const double top = slot.y + kPerksDrop;
    const int columns = perkColumns(empty + owned, (room_.h - kPerksFoot - top) / kPerkStep);
    const double scale = 1.0 * kPerksPerRow / columns;
    // The block is as wide as four full-sized places, 144, whatever the number of columns, so it
    // stays centred under its slot.
    const Point corner{slot.x - kPerkStep * kPerksPerRow / 2, top};
    const auto placeAt = [&](int place) {
        return corner + Point{place % columns + 0.5, place / columns + 0.5} * (kPerkStep * scale);
    };

    int place = 0;
    while (place < empty)
        addPerkPlace(placeAt(place++), scale, "perk_empty", "select_perk").act =
            unlessModal([this, &hero] { show_perk_selection(hero); });
    for (const std::string& id : hero.perks) {
        std::string hint = game_.get_txt(id);
        if (const Perk* perk = findPerk(game_.content.perks, id))
            hint += " (" + perkEffectText(*perk, [this](const std::string& key) { return game_.get_txt(key); }) + ")";
        addPerkPlace(placeAt(place++), scale, id, std::move(hint));
    }
}

FaceItem& buildingHero::addPerkPlace(Point at, double scale, std::string_view picture, std::string hint) {
    auto& place = perks_.add<FaceItem>(at);
    place.w = place.h = kPerkSide * scale;
    // The reach is half a step at the same scale, so neighbouring places meet without overlapping.
    place.r = kPerkReach * scale;
    place.addGlowing(perkIconPath(picture), kPerkScale * scale);
    place.hint_txt = std::move(hint);
    add_button(place);
    return place;
}

// The friends fly out over the perks, so they come first.
void buildingHero::touched(const TouchEvent& event) {
    TouchList* list = &items_list;
    // The list that does not get the touch is released, so that nothing in it stays pressed when a
    // finger slides from one to the other.
    if (friends_ && friends_->icons.nearest(event.position())) {
        items_list.releaseAll();
        list = &friends_->icons;
    } else if (friends_) {
        friends_->icons.releaseAll();
    }
    if (const FaceItem* item = list->follow(game_, event, SlidingOff::keepsHint)) item->run();
}

void buildingHero::chooseHero(int slot) {
    game_.progress.login_obj._hero_selected = slot;
    _parent.open_wnd(kHeroSelect);
}

void buildingHero::show_perk_selection(HeroObj& hero) {
    auto& panel = add<PerkPanel>(_parent, hero, [this] { drawHeroes(); });
    // In the middle, or lower where the window is short, so that the panel's title hides none of the captions.
    const double captionsFoot = contentToLocal({0, slots_[0]->caption().contentBounds().bottom}).y;
    // In a window 300 high, a panel of 170 would start at 65. Captions that end at 100 and a title
    // that rises 20 above the panel push it down to 120; 130 is the limit that keeps its foot
    // inside.
    const double top = std::max((h - panel.h) / 2, captionsFoot - panel.bounds().top);
    panel.setPosition({(w - panel.w) / 2, std::min(top, h - panel.h)});
    // Only from here on does the panel count as open; its buttons check for this.
    _parent._msg_mc = panel;
}

} // namespace dunmarrow
