#pragma once

#include "engine/ports/console_plugin.hpp"
#include "engine/ports/store.hpp"
#include "engine/ref.hpp"
#include "rules/unit_type.hpp"

#include <array>
#include <string_view>

namespace dunmarrow {

class Game;

enum StoreKey { CONST_SHOP_APPLE, CONST_SHOP_GOOGLE, CONST_SHOP_AMAZON, CONST_SHOP_OUYA, CONST_SHOP_XIAOMI };
inline constexpr int kStoreCount = 5;

// One product of the catalogue.
struct ShopItem {
    std::string item_id{};
    std::string cost = "$0.99"; // the price label
    int coins = 0;              // the gold it grants
    bool consumable = true;     // false: bought once, and then its item level in the profile is 1 or more
    std::vector<UnitType> heroes{};
    std::string ico{};                                 // may be empty
    bool listed = true;                                // false: sold only by a screen that asks for it by id
    std::array<std::string, kStoreCount> productIds{}; // by store key
};

// The in-app stores of every build behind one object. It holds the catalogue, starts purchases and turns each
// completed transaction back into an item for the grant handler.
class rezudAzereStore : public Owner {
public:
    explicit rezudAzereStore(Game& game);

    void addItem(std::string itemId, ShopItem item);
    void addItemShopId(std::string_view itemId, StoreKey store, const std::string& productId);
    // These give null for what the catalogue lacks; a product id is one of the current store.
    const ShopItem* getItem(std::string_view itemId) const;
    const ShopItem* itemOfProduct(std::string_view productId) const;
    // The listed items, and their product ids, in catalogue order.
    std::vector<ShopItem> getAllItems() const;
    std::vector<std::string> getListOfProducts(StoreKey store) const;

    void buyHandlerSet(std::function<void(const ShopItem&)> grant) { grant_ = std::move(grant); }

    bool setAutoShop();
    void setShop(StoreKey store);
    std::optional<StoreKey> getCurrentStoreId() const { return current_; }
    // Makes purchases complete by themselves, without a store.
    void setDebug();

    // Covers the screen and asks the store. While the buyer lives, onBought runs once the goods are granted, and
    // onAborted when the purchase is cancelled, fails or cannot be made. A later request takes this one's place.
    void buyItem(const std::string& itemId, const Owner& buyer, std::function<void()> onBought,
                 std::function<void()> onAborted = {});
    void buyHandlerCall(const std::string& productId);
    void restore();

    // Transactions wait for this call, so that none is granted to a profile that the load then replaces.
    void profileLoaded();

private:
    struct Request {
        std::string itemId;
        std::function<void()> onBought;
        std::function<void()> onAborted;
    };

    bool usesConsolePlugin() const;
    void askForPurchase(const std::string& productId);
    void abortRequest();
    void storeInitHandler(const Transaction& transaction);
    void completeTransaction(const Transaction& transaction);

    void askConsoleForProducts();
    ConsolePlugin::Answers consoleAnswers(void (rezudAzereStore::*onSuccess)(const std::optional<std::string>&));
    void ouyaOnProducts(const std::optional<std::string>& text);
    void ouyaOnSuccess(const std::optional<std::string>& text);
    void ouyaOnFailure(std::optional<int> code, const std::optional<std::string>& message);
    void ouyaOnCancel() { abortRequest(); }
    void relabel(std::string_view itemId, const std::string& cost);

    Game& game_;
    Store* library_ = nullptr; // null while the shop is off, and on the OUYA build
    std::vector<ShopItem> items_;
    std::optional<StoreKey> current_;
    bool debug_ = false;
    std::function<void(const ShopItem&)> grant_;
    std::optional<Request> request_;
    bool profileLoaded_ = false;
    std::vector<Transaction> waiting_;
};

} // namespace dunmarrow
