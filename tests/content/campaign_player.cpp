/*
 * Drives a campaign by taps on what the current screen shows, with a pause after most of them so
 * that the screen can change. The constructor ends on the map, and fight starts there: it fills
 * the roster, enters the level, lets autoplay run the battle and comes back to the map, through
 * the city when the game goes there. Progression is only read, to choose the next step and to
 * check that a purchase took effect; changes to it come from the taps. Wishes and favourites are
 * ordered lists, so their order decides what the gold and the slots go to.
 */
#include "content/campaign_player.hpp"

#include "campaign/map_view.hpp"
#include "drive/autoplay.hpp"
#include "kingdom/hero_offers.hpp"
#include "kit/building_dialogs.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

using enum UnitType;

constexpr Millis kSettle = 900;
constexpr Millis kUnlockShow = 5000;
constexpr int kWinsForFirstHero = 3;
constexpr int kWinsForSecondHero = 8;
constexpr std::string_view kPerks = "perks";

// What to own, in order. The player saves up for the first that it cannot pay.
const std::vector<std::pair<std::string, int>> kWishes{
    {"ranger_guild", 1}, {"market", 1},        {"wizard_guild", 1}, {"blacksmith", 1}, {"weapon_meele", 2},
    {"weapon_bow", 2},   {"library", 1},       {"lightning", 1},    {"heal", 2},       {"castle", 2},
    {"lightning", 2},    {"warrior_guild", 1}, {"ranger_guild", 2}, {"perks", 1},      {"blacksmith", 2},
    {"weapon_bow", 3},   {"weapon_meele", 3},  {"revive", 1},       {"storm", 1},      {"knightarcher", 1},
    {"weapon_bow", 4},   {"weapon_meele", 4},  {"market", 2},       {"revive", 2},     {"storm", 2},
    {"mag_red", 1},      {"perks", 2},         {"barbarian", 1},    {"castle", 3},
};
constexpr std::array kBoostsAfterDefeat{"potions", "marketday", "protectionring"};

// Sorted by preference: fillRoster takes owned types from the front until the slots run out.
constexpr std::array kFavourites{warrior,   tax_collector, ranger, mag_blue, knightarcher,
                                 barbarian, paladin,       elf,    mag_red,  gnom};

// Searches depth first from the last child to the first, because later children lie on top. A
// hidden node cuts off everything below it, and a node is tested before its own children. Gives
// null when nothing matches.
template <class Kind, class Matches>
const Kind* topmost(const Node& node, Matches matches) {
    if (!node.isVisible) return nullptr;
    if (const auto* found = dynamic_cast<const Kind*>(&node); found && matches(*found)) return found;
    if (node.kind() != NodeKind::group) return nullptr;
    const auto& children = static_cast<const Group&>(node).children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const Kind* found = topmost<Kind>(**child, matches)) return found;
    return nullptr;
}

bool hasRuins(const CampaignLevel& level) {
    return std::ranges::any_of(level.elements, [](const LevelElement& element) {
        const auto* building = std::get_if<LevelBuilding>(&element);
        return building && !building->state.empty();
    });
}

// The id may name the building itself, one of its items or a unit it trains; the first entry that
// fits wins. It has to belong to some entry of data.city, as the search result is dereferenced at
// once.
const CityEntry& sellerOf(const GameData& data, const std::string& id) {
    const UnitData* unit = findUnit(id);
    return *std::ranges::find_if(data.city, [&](const CityEntry& building) {
        return building.type == id || std::ranges::count(building.items, id) ||
               (unit && std::ranges::count(building.units, unit->type));
    });
}

} // namespace

CampaignPlayer::CampaignPlayer(const Scenario& scenario) : Player(scenario) {
    waitFor("screenMenu");
    wait(kUnlockShow);
    tapImage("btn_play");
    // The menu can lead to the city or straight to the map, so this waits for the menu to go, not
    // for a named screen.
    waitUntil([&] { return sceneName() != "screenMenu"; });
    wait(kSettle);
    if (sceneName() == "screenCity") visitCity(false);
    arriveOnMap();
}

// Must be called on the map. The record returned is the one from autoplay; a win of 0 counts as a
// defeat and makes the city visit buy boosts first.
LevelObj CampaignPlayer::fight(const CampaignLevel& level, int difficulty) {
    fillRoster(level);
    enter(level, difficulty);
    const LevelObj record = autoplay(*this);
    if (sceneName() == "screenGame") { // an enemy without a lair can ruin the kingdom, but never claims the victory
        tapImage("btn_pause");
        tapImage("btn_close");
    } else {
        waitFor("screenLevelOver");
        tapAndSettle(game().centre());
        tapAndSettle(game().centre());
    }
    if (findText("No Thanks")) tapText("No Thanks");
    if (sceneName() == "screenCity") visitCity(record.win == 0);
    arriveOnMap();
    return record;
}

Progression& CampaignPlayer::progress() {
    return game().progress;
}

// One lookup serves buildings, wares, units and boosts alike; 0 is treated as not owned.
int CampaignPlayer::levelOf(std::string_view id) {
    return progress().login_obj_get_item_lvl(id);
}

// An item without an act is passed over even when its utype fits, so the search goes on to one
// that reacts to a tap.
const FaceItem* CampaignPlayer::findItem(std::string_view utype) {
    return topmost<FaceItem>(*game().director.getCurrHandler(),
                             [&](const FaceItem& item) { return item.utype == utype && item.act; });
}

void CampaignPlayer::tapItem(std::string_view utype) {
    const FaceItem* item = findItem(utype);
    if (!item) throw std::runtime_error(fmt::format("{} does not offer \"{}\"", sceneName(), utype));
    tapAndSettle(item->localToContent());
}

void CampaignPlayer::tapAndSettle(Point at) {
    tap(at);
    wait(kSettle);
}

// Watches the levels open, reads the story, and claims the quests that are done.
void CampaignPlayer::arriveOnMap() {
    waitFor("screenMap");
    wait(kUnlockShow);
    // The story is tapped on until its node is gone, however many taps that takes; the rewards are
    // looked for only afterwards.
    while (game().director.getCurrHandler()->comix_mc)
        tapAndSettle(game().centre());
    const std::vector<Seen> shown = images();
    for (auto seen = shown.rbegin(); seen != shown.rend(); ++seen)
        if (seen->name.starts_with("image/rewards/")) tapAndSettle(seen->at);
}

void CampaignPlayer::fillRoster(const CampaignLevel& level) {
    std::vector<UnitType> wanted(kFavourites.begin(), kFavourites.end());
    // On a level with ruins the last favourite moves to the fourth place and the others from there
    // shift back by one: warrior, tax_collector, ranger, gnom, mag_blue and so on. This comes
    // before the unowned types are dropped, so gnom may end up even further forward.
    if (hasRuins(level)) std::rotate(wanted.begin() + 3, wanted.end() - 1, wanted.end());
    std::erase_if(wanted, [&](UnitType type) { return levelOf(unitData(type).id) < 1; });
    // Capped by the number of owned types, which keeps the index into wanted in range when there
    // are more slots than types.
    const int slots = std::min(progress().login_obj_slots_get_max(), static_cast<int>(wanted.size()));
    for (int slot = 1; slot <= slots; ++slot) {
        const UnitType type = wanted[static_cast<std::size_t>(slot - 1)];
        // Slots count from 1, wanted from 0. A slot that already holds its type is left alone,
        // which saves two taps.
        if (progress().login_obj_slots_get(slot) == type) continue;
        const std::string hint = fmt::format("{} {}", game().get_txt("slot"), slot);
        const auto* tile = topmost<FaceItem>(*game().director.getCurrHandler(),
                                             [&](const FaceItem& item) { return item.hint_txt.starts_with(hint); });
        tapAndSettle(tile->localToContent());
        tapItem(unitData(type).id);
    }
}

void CampaignPlayer::enter(const CampaignLevel& level, int difficulty) {
    const auto* marker = topmost<map_item>(*game().director.getCurrHandler(),
                                           [&](const map_item& item) { return item.xml.tag == level.tag; });
    const Point margin{1, game().H / 2};
    // Scrolls the map until the marker is at half height. With H at 600 and the marker at y 100,
    // the drag goes from 300 to 500 and so carries the marker down by 200 to 300. It starts at the
    // left edge, and the marker's place is read afresh for the tap that follows.
    drag(margin, margin + Point{0, game().H / 2 - marker->localToContent().y});
    tapAndSettle(marker->localToContent());
    // Still being on the map means that a difficulty has to be chosen; otherwise the tap has
    // already left it.
    if (sceneName() == "screenMap") tapImage(fmt::format("gui_map/win{}.png", difficulty));
}

// Gold is spent in a fixed order: heroes, then boosts after a defeat, then wishes. A boost that is
// too dear is skipped, while a wish that is too dear ends the shopping, so that gold is saved for
// it.
void CampaignPlayer::visitCity(bool lost) {
    const int wins = progress().login_obj_get_wins();
    if (wins >= kWinsForFirstHero) appointHero(1, warrior);
    if (wins >= kWinsForSecondHero) appointHero(2, ranger);
    if (lost && levelOf("market") > 0)
        for (const char* boost : kBoostsAfterDefeat)
            if (levelOf(boost) == 0) buy(boost);
    for (const auto& [id, level] : kWishes) {
        // A purchase raises an id by one level only and still counts as done for this visit. A
        // ware at level 0 with a wish for 2 gets its first level now and the second on a later
        // visit. For perks the number is how many each hero should have.
        const bool owned = id == kPerks ? learnPerks(static_cast<std::size_t>(level)) : levelOf(id) >= level || buy(id);
        if (!owned) break;
    }
    tapItem("battle");
}

void CampaignPlayer::appointHero(int slot, UnitType type) {
    const UnitData& unit = unitData(type);
    // Does nothing when the slot is taken or the unit has not been trained beyond its starting
    // level.
    if (progress().hero_get_obj(slot) || levelOf(unit.id) <= unit.lvl) return;
    // The window may still be open from appointing the first hero, and is then used again.
    if (!findText("select_hero")) openWindow("heroes_guild");
    if (slot > 1) tapAndSettle(textAt("Hero Slot 2") + Point{0, 50 * game().scaleGraphics});
    tapItem(unit.id);
}

// By one of the city's bottom buttons, which an open window may have sent away.
void CampaignPlayer::openWindow(std::string_view utype) {
    if (findImage("bar_title")) tapImage("button/cancel.png");
    tapItem(utype);
}

// False means only that the gold is short, and is returned before any tap. A purchase that goes
// wrong throws instead, since visitCity would otherwise mistake it for saving up.
bool CampaignPlayer::buy(const std::string& id) {
    const GameData& data = game().content.data_xml;
    const CityEntry& seller = sellerOf(data, id);
    const int owned = levelOf(id);
    const UnitData* unit = findUnit(id);
    const int price = id == seller.type ? (owned > 0 ? uprgadeGetPrice(game(), id) : seller.cost)
                      : unit            ? unit->unlockPrice()
                                        : data.get_xml_item(id)->priceAfter(owned);
    if (price > progress().login_obj_get_money()) return false;

    openWindow("grid");
    tapItem(seller.type);
    // A building not yet built offers only itself, to be confirmed with the button below. A ware
    // therefore needs its seller to be owned already, or the level check at the end throws.
    if (levelOf(seller.type) > 0) tapItem(id);
    if (id == seller.type) tapImage("button/ok.png");
    wait(kSettle);
    if (levelOf(id) != owned + 1) throw std::runtime_error("could not buy " + id);
    return true;
}

// Adds at most one perk per hero in a call. True also when there are no heroes or none needs a
// perk.
bool CampaignPlayer::learnPerks(std::size_t count) {
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        const HeroObj* hero = progress().hero_get_obj(slot);
        // A hero's level limits the perks expected of him: with count 2, a hero of level 1 is done
        // after one.
        if (!hero || hero->perks.size() >= std::min(count, static_cast<std::size_t>(hero->lvl))) continue;
        if (perkPrice(*hero) > progress().login_obj_get_money()) return false;
        openWindow("heroes_guild");
        std::vector<Seen> places = images();
        std::erase_if(places, [](const Seen& seen) { return seen.name.find("perk_empty") == std::string::npos; });
        // Both heroes' empty places are in one list, so the first belongs to slot 1 and the last
        // to the other hero.
        tapAndSettle((slot == 1 ? places.front() : places.back()).at);
        tapImage("button/ok.png");
    }
    return true;
}

} // namespace dunmarrow
