/*
 * Fills the shop with items and their product ids, and hands over what was bought. The item id
 * links the two halves: add registers an item under it, and storeGetItem uses it to find the flag
 * to set or the reset to carry out. kFlagProducts drives both, so a new row there is sold and
 * delivered without further code.
 */
#include "services/catalogue.hpp"

#include "engine/log.hpp"
#include "services/game.hpp"

namespace dunmarrow {
namespace {

// The shop of the ability tree sells these, each of which sets a flag of the profile, and a reset of the skills.
constexpr std::pair<const char*, bool Profile::*> kFlagProducts[] = {{"bomb", &Profile::weaponBomb},
                                                                     {"freeze", &Profile::weaponFreeze},
                                                                     {"regen", &Profile::weaponRegen},
                                                                     {"skills", &Profile::storeSkillsExtra}};
constexpr const char* kSkillReset = "reset";

// The consoles know most items as "dw_" and the item id.
void add(rezudAzereStore& shop, const std::string& id, ShopItem item, std::string consoleId = {}) {
    // "moneypack1" becomes "dw.moneypack1" at Apple, Google and Amazon, "dw_moneypack1" on OUYA
    // and "xiaomi_dw_moneypack1" on Xiaomi. An id passed in, like that of hero_succubus, replaces
    // the "dw_" form on both consoles.
    if (consoleId.empty()) consoleId = "dw_" + id;
    shop.addItem(id, std::move(item));
    for (const StoreKey store : {CONST_SHOP_APPLE, CONST_SHOP_GOOGLE, CONST_SHOP_AMAZON})
        shop.addItemShopId(id, store, "dw." + id);
    shop.addItemShopId(id, CONST_SHOP_OUYA, consoleId);
    shop.addItemShopId(id, CONST_SHOP_XIAOMI, "xiaomi_" + consoleId);
}

} // namespace

void fillCatalogue(rezudAzereStore& shop) {
    add(shop, "moneypack1", {.cost = "$0.99", .coins = 2000});
    add(shop, "moneypack2", {.cost = "$1.99", .coins = 5000});
    add(shop, "hero_succubus",
        {.cost = "$1.99",
         .coins = 3000,
         .consumable = false,
         .heroes = {UnitType::succubus},
         .ico = "image/mini/succubus.png"},
        "velk_starterpack");
    add(shop, "moneypack3", {.cost = "$2.99", .coins = 8000});
    add(shop, "moneypack4", {.cost = "$3.99", .coins = 11000});
    add(shop, "moneypack5", {.cost = "$4.99", .coins = 15000});
    add(shop, "moneypack10", {.cost = "$9.99", .coins = 35000});
    add(shop, "moneypack50", {.cost = "$49.99", .coins = 150000});

    // These entries name neither coins nor heroes; storeGetItem recognises them by id alone.
    for (const auto& [id, flag] : kFlagProducts)
        add(shop, id, {.consumable = false, .listed = false});
    add(shop, kSkillReset, {.listed = false});
}

void storeGetItem(Game& game, const ShopItem& item) {
    logLine("_storeGetItem: {}", item.item_id);
    Progression& progress = game.progress;
    // Any item turns the adverts off, whatever else it brings.
    progress.login_obj.noads = true;
    progress.money_add(item.coins);
    for (const UnitType type : item.heroes) {
        // The level is stored under the unit's id, while the hero is set by its uid.
        progress.login_obj_set_item_lvl(unitData(type).id, kBoughtHeroLevel);
        progress.hero_set(unitData(type).uid);
    }
    for (const auto& [id, flag] : kFlagProducts)
        if (item.item_id == id) progress.login_obj.*flag = true;
    if (item.item_id == kSkillReset) progress.login_obj.skills_obj.clear();
    // A lasting item also leaves a level under its own id in the profile; a consumable leaves no
    // such trace.
    if (!item.consumable) progress.login_obj_add_item_lvl(item.item_id);

    // Comes after all the changes, so that a single save holds the whole delivery.
    progress.saveData();
    game.analytics_mc.logevent("korvi_" + item.item_id);
}

} // namespace dunmarrow
