/*
 * Puts the price of a new building or of an upgrade to the player, and on a yes takes the gold and
 * raises the level stored under the building's type. Both questions go through raise(), which
 * changes nothing when the gold cannot be taken. The price charged is the one that was shown.
 */
#include "kit/building_dialogs.hpp"

#include "kit/question.hpp"
#include "kit/shell.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr int kBuildingsForMayor = 3;

std::string costLine(const Shell& shell, int price) {
    return fmt::format("{}: ${}", shell.get_txt("cost"), price);
}

// Gives the first level of what a new building brings. An empty id or one already owned is passed
// over, so nothing is raised twice; a unit is also added to the slots.
void unlock(Progression& progress, const std::string& id) {
    if (id.empty() || progress.login_obj_get_item_lvl(id) > 0) return;
    progress.login_obj_add_item_lvl(id);
    if (const UnitData* unit = findUnit(id)) progress.login_obj_slots_add_new(unit->type);
}

// Pays for a level of the building and reopens the city on it.
bool raise(Shell& shell, const std::string& type, int price, std::string_view sound) {
    if (!shell.progress.login_obj_remove_money(price)) return false;
    shell.progress.login_obj_add_item_lvl(type);
    shell.progress.rewards_add_point(Quest::city_builder);
    shell.show_city(type);
    shell.sound_play(sound);
    return true;
}

} // namespace

void buyBuilding(Shell& shell, ModalHost& parent, const std::string& type) {
    const CityEntry* entry = shell.content.data_xml.findCityBuilding(type);
    if (!entry) return;
    std::vector lines{shell.get_txt(type), shell.get_txt("question_build")};
    if (!entry->onBuild.empty()) lines.push_back(shell.get_txt("unlock") + ": " + shell.get_txt(entry->onBuild));
    lines.push_back(costLine(shell, entry->cost));

    show_wnd_question(shell, parent, lines, [&shell, entry] {
        if (!raise(shell, entry->type, entry->cost, "building_completed")) return;
        Progression& progress = shell.progress;
        unlock(progress, entry->onBuild);
        // This id serves as a counter of finished buildings. The third one brings it to 3 and
        // reports the achievement, and later ones report it again, since the test still holds.
        progress.login_obj_add_item_lvl("building_completed");
        if (progress.login_obj_get_item_lvl("building_completed") >= kBuildingsForMayor)
            progress.hooks.createAchievement(Achievement::Mayor);
    });
}

void upgradeBuilding(Shell& shell, ModalHost& parent, const std::string& type) {
    std::vector lines{shell.get_txt(type)};
    if (type == "market") lines.insert(lines.end(), {shell.get_txt("market_hint"), ""});
    lines.push_back(shell.get_txt("question_upgrade"));
    // Shows the present limit and the gain for each unit that lives here, such as "6 + 2".
    for (const UnitData& unit : unitList())
        if (unit.house == type && unit.limit_per_house > 0)
            lines.push_back(fmt::format("{} {}: {} + {}", shell.get_txt(unit.id), shell.get_txt("limit"),
                                        shell.progress.units_get_limit(unit.type), unit.limit_per_house));
    const int price = uprgadeGetPrice(shell, type);
    lines.push_back(costLine(shell, price));

    show_wnd_question(shell, parent, lines, [&shell, type, price] { raise(shell, type, price, "building_starts"); });
}

int uprgadeGetPrice(const Shell& shell, std::string_view type) {
    constexpr int kHighestPricedLevel = 1000; // a tampered profile must not overflow the price
    const int level = std::min(shell.progress.login_obj_get_item_lvl(type), kHighestPricedLevel);
    // Level 1 costs 1500, level 2 costs 4500 and level 3 costs 9500. At the cap of 1000 the price
    // is 1,000,000,500, which still fits a 32-bit int.
    return 500 + 1000 * level * level;
}

} // namespace dunmarrow
