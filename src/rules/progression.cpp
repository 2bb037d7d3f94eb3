// Levels, experience, the army, heroes and gold.

#include "rules/progression.hpp"

#include "engine/log.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace dunmarrow {
namespace {

constexpr int kLevelBadges = 18;
constexpr int kLegendLevel = 9;
constexpr int kLargestRoster = 7;
constexpr int kArmourPerItemLevel = 10;
constexpr int kArmourPerRingLevel = 5;
constexpr int kResistPerRingLevel = 10;

} // namespace

// Each level above the first adds a tenth of the base. Multiplying before dividing keeps the
// tenths: 55 at level 4 gives 55 * 13 / 10 = 71, with the rest cut off.
int units_get_hp_ex(int hp, int level) {
    return hp * (10 + level - 1) / 10;
}

// A weapon level is worth a tenth of the base, a unit level half of that: 20 at level 3 with
// weapon level 2 gives 20 * 12 / 10 = 24. Weapon level 0 takes a tenth away.
int units_get_dmg_ex(int dmg, int level, int weaponLevel) {
    return static_cast<int>(std::floor(dmg * (10 + (weaponLevel - 1) + (level - 1) * 0.5) / 10));
}

std::vector<std::string> ico_lvls_arr() {
    std::vector<std::string> paths;
    for (int frame = 0; frame < kLevelBadges; ++frame)
        paths.push_back(fmt::format("image/ico_hero_lvls/Frame{:02}.png", frame));
    return paths;
}

Progression::Progression(BuildSwitches& switches, const Content& content, Documents& documents)
    : switches_(switches), content_(content), documents_(documents) {}

// Cuts off fractions and does not create an entry for an unknown id.
int Progression::login_obj_get_item_lvl(std::string_view id) const {
    const auto found = login_obj.items.find(id);
    return found == login_obj.items.end() ? 0 : static_cast<int>(found->second);
}

void Progression::login_obj_set_item_lvl(std::string_view id, int value) {
    login_obj.items[std::string(id)] = value;
}

void Progression::login_obj_add_item_lvl(std::string_view id) {
    // Must be asked before the new level is stored, because storing creates the entry. An id seen
    // for the first time is logged as unlocked and skips the achievements below.
    const bool known = login_obj.items.contains(id);
    const int level = login_obj_get_item_lvl(id) + 1;
    login_obj_set_item_lvl(id, level);
    if (level == 1) login_obj_log_add("unlock", id, level);
    if (!known) return;

    // "unit_lvl_max" keeps the highest level a unit type has reached this way. Past the threshold
    // the hook is called again on later raises, so its receiver must accept repeats.
    if (findUnit(id)) {
        const int highest = std::max(login_obj_get_item_lvl("unit_lvl_max"), level);
        login_obj_set_item_lvl("unit_lvl_max", highest);
        if (highest >= kLegendLevel) hooks.createAchievement(Achievement::Legend);
    }
    if (login_obj_get_item_lvl("castle") >= kMaxBuildingLevel) hooks.createAchievement(Achievement::Stronghold);
}

void Progression::login_obj_log_add(std::string_view kind, std::string_view id, double value) {
    logLine("login_obj_log_add: {} {} {}", kind, id, value);
}

// The first request stores the threshold of the current level as the starting experience: level 2
// gives 3 + 7 * 4 = 31. An existing count is left alone.
int Progression::login_obj_get_xp(UnitType type) {
    const std::string& id = unitData(type).id;
    return login_obj.xps.try_emplace(id, xp_get_max(login_obj_get_item_lvl(id))).first->second;
}

// Surplus is kept: at level 1, going from 10 to 70 passes the thresholds of level 2 (31) and 3
// (66) but raises only to 2. The next call raises to 3.
void Progression::login_obj_add_xp(UnitType type, int amount) {
    const std::string& id = unitData(type).id;
    const int xp = login_obj_get_xp(type) + amount;
    login_obj.xps[id] = xp;
    if (xp >= xp_get_max(login_obj_get_item_lvl(id) + 1)) login_obj_add_item_lvl(id);
}

// The first win adds a slot and so does every second one: from a base of 1, one win gives 2 slots,
// four wins give 4, up to kLargestRoster.
int Progression::login_obj_slots_get_max() {
    if (!login_obj.slots_max) login_obj.slots_max = 1;
    const int wins = login_obj_get_wins();
    return std::min(*login_obj.slots_max + (wins > 0 ? 1 : 0) + wins / 2, kLargestRoster);
}

std::optional<UnitType> Progression::login_obj_slots_get(int slot) const {
    return slot >= 1 && slot <= kRosterSlots ? login_obj.slots[slot - 1] : std::nullopt;
}

// Throws when the slot is outside the roster, whereas login_obj_slots_get returns nothing there.
void Progression::login_obj_slots_add(int slot, std::optional<UnitType> type) {
    login_obj.slots.at(slot - 1) = type;
}

// Fills the lowest empty slot among those open now; false means that they are full and nothing has
// changed.
bool Progression::login_obj_slots_add_new(UnitType type) {
    const int size = login_obj_slots_get_max();
    for (int slot = 1; slot <= size; ++slot) {
        if (login_obj_slots_get(slot)) continue;
        login_obj_slots_add(slot, type);
        return true;
    }
    return false;
}

std::vector<UnitType> Progression::roster() const {
    std::vector<UnitType> types;
    for (const auto& slot : login_obj.slots)
        if (slot) types.push_back(*slot);
    return types;
}

// A locked type counts as level 1.
int Progression::unitLevel(UnitType type) const {
    return std::max(login_obj_get_item_lvl(unitData(type).id), 1);
}

int Progression::units_get_hp(UnitType type) const {
    return units_get_hp_ex(unitData(type).hp, unitLevel(type));
}

int Progression::units_get_dmg(UnitType type) const {
    const UnitData& unit = unitData(type);
    return units_get_dmg_ex(unit.dmg, unitLevel(type), login_obj_get_item_lvl(unit.weapon_type));
}

// Base 20 with armour level 2 and ring level 1 gives 20 + 20 + 5 = 45.
int Progression::units_get_armor(UnitType type) const {
    const UnitData& unit = unitData(type);
    return unit.armor + kArmourPerItemLevel * login_obj_get_item_lvl(unit.armor_type) +
           kArmourPerRingLevel * login_obj_get_item_lvl("protectionring");
}

int Progression::units_get_resist(UnitType type) const {
    return unitData(type).resist + kResistPerRingLevel * login_obj_get_item_lvl("protectionring");
}

// A unit type without a house has a fixed limit; with one, a house at level 0 adds nothing.
int Progression::units_get_limit(UnitType type) const {
    const UnitData& unit = unitData(type);
    return unit.limit + (unit.house.empty() ? 0 : unit.limit_per_house * login_obj_get_item_lvl(unit.house));
}

HeroObj* Progression::hero_get_obj() {
    return hero_get_obj_by_id(login_obj.hero_id);
}

// Every slot number other than 1 means slot 2.
HeroObj* Progression::hero_get_obj(int slot) {
    return hero_get_obj_by_id(slot == 1 ? login_obj.hero_id1 : login_obj.hero_id2);
}

// A hero whose unit is not in the catalogue is hidden, but its record stays in the profile. The
// pointer holds until that hero is erased or the profile is replaced.
HeroObj* Progression::hero_get_obj_by_id(int uid) {
    const auto found = login_obj.heroes.find(uid);
    return found != login_obj.heroes.end() && get_unit_data_by_uid(uid) ? &found->second : nullptr;
}

// Creates a level 1 record for a new hero and keeps the progress of a known one.
void Progression::hero_set(int uid) {
    login_obj.hero_id = uid;
    (login_obj._hero_selected == 1 ? login_obj.hero_id1 : login_obj.hero_id2) = uid;
    login_obj.heroes[uid].id = uid;
}

// Use this rather than login_obj_add_money when the displayed sum must follow.
void Progression::money_add(double amount) {
    login_obj_add_money(amount);
    if (root_money_refresh_) root_money_refresh_();
}

// With options_cheats the payment goes through regardless, so gold can fall below 0. On false
// nothing has been taken.
bool Progression::login_obj_remove_money(double amount) {
    if (amount <= login_obj.money || switches_.options_cheats) {
        money_add(-amount);
        return true;
    }
    if (switches_.options_shop_enabled) {
        hooks.openGoldShop();
    } else {
        const std::string text = hooks.get_txt("need_more_money");
        hooks.show_msg(text);
        hooks.addHint(text);
    }
    return false;
}

// This sum is separate from login_obj.money, so spending does not lower it.
double Progression::addLifetimeGold(double amount) {
    return login_obj.items["money"] += amount;
}

} // namespace dunmarrow
