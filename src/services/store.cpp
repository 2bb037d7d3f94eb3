/*
 * Runs a purchase from the request to the grant. buyItem notes who is waiting and asks the chosen
 * store; the library answers with transactions, which storeInitHandler sorts by state. Completed
 * ones reach buyHandlerCall, which grants the item first and then ends the matching request, while
 * refusals end it through abortRequest. Transactions that come before profileLoaded are queued and
 * handled when it is called. The catalogue should be filled before a store is chosen, since
 * setShop may ask for its products at once.
 */
#include "services/store.hpp"

#include "engine/log.hpp"
#include "services/game.hpp"

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr Millis kSimulatedPurchaseTime = 1500;

Store::Library libraryFor(Build build) {
    if (build == Build::amazon) return Store::Library::amazon;
    return build == Build::android ? Store::Library::googlePlay : Store::Library::general;
}

// This only logs the answer; the catalogue and its price labels stay as they are.
void storeLoadHandler(const std::vector<StoreProduct>& valid, const std::vector<std::string>& invalid) {
    for (const StoreProduct& product : valid)
        logLine("storeLoadHandler: {}, {}, {}", product.title, product.localizedPrice, product.productIdentifier);
    for (const std::string& id : invalid)
        logLine("storeLoadHandler: invalid {}", id);
}

} // namespace

rezudAzereStore::rezudAzereStore(Game& game) : game_(game) {
    logLine("rezudAzereStore 2.0");
    // library_ stays null here, which is why the later methods test it before asking the store for
    // anything.
    if (!game.options.options_shop_enabled || game.options.optionsBuild == Build::ouya) return;
    library_ = &game.platform.services.store;
    library_->init(libraryFor(game.options.optionsBuild),
                   whileAlive(*this, [this](const Transaction& transaction) { storeInitHandler(transaction); }));
}

void rezudAzereStore::addItem(std::string itemId, ShopItem item) {
    item.item_id = std::move(itemId);
    // Growing the list may move its items, so a pointer from getItem or itemOfProduct must not be
    // kept across this call.
    items_.push_back(std::move(item));
}

void rezudAzereStore::addItemShopId(std::string_view itemId, StoreKey store, const std::string& productId) {
    // An id that the catalogue lacks is ignored, so items must be added before their product ids.
    for (ShopItem& item : items_)
        if (item.item_id == itemId) item.productIds.at(store) = productId;
}

const ShopItem* rezudAzereStore::getItem(std::string_view itemId) const {
    const auto found = std::ranges::find(items_, itemId, &ShopItem::item_id);
    return found == items_.end() ? nullptr : &*found;
}

const ShopItem* rezudAzereStore::itemOfProduct(std::string_view productId) const {
    // An empty id would otherwise match the first item that has no product in the current store.
    if (!current_ || productId.empty()) return nullptr;
    for (const ShopItem& item : items_)
        if (item.productIds.at(*current_) == productId) return &item;
    return nullptr;
}

std::vector<ShopItem> rezudAzereStore::getAllItems() const {
    std::vector<ShopItem> listed = items_;
    std::erase_if(listed, [](const ShopItem& item) { return !item.listed; });
    return listed;
}

std::vector<std::string> rezudAzereStore::getListOfProducts(StoreKey store) const {
    std::vector<std::string> ids;
    for (const ShopItem& item : items_)
        if (item.listed && !item.productIds.at(store).empty()) ids.push_back(item.productIds.at(store));
    return ids;
}

bool rezudAzereStore::setAutoShop() {
    BuildSwitches& options = game_.options;
    const auto sellsOn = [&](Build build) { return options.optionsBuild == build && options.options_shop_enabled; };
    // The simulator is tested first, so it gets simulated purchases whatever the build.
    if (options.simulator) {
        setDebug();
    } else if (sellsOn(Build::amazon)) {
        setShop(CONST_SHOP_AMAZON);
    } else if (sellsOn(Build::xiaomi)) {
        setShop(CONST_SHOP_XIAOMI);
    } else if (sellsOn(Build::ouya)) {
        setShop(CONST_SHOP_OUYA);
    } else if (options.optionsBuild == Build::android) {
        setShop(CONST_SHOP_GOOGLE);
    } else if (library_) {
        // The result is true even when the library offers no Apple store and none is chosen.
        // buyItem therefore looks at current_ again after calling this.
        if (library_->offersAppleStore()) setShop(CONST_SHOP_APPLE);
    } else {
        options.options_shop_enabled = false;
        return false;
    }
    return true;
}

void rezudAzereStore::setShop(StoreKey store) {
    current_ = store;
    // Only the items that are in the catalogue and listed at this moment are asked for.
    if (store == CONST_SHOP_APPLE && library_) library_->loadProducts(getListOfProducts(store), storeLoadHandler);
    if (usesConsolePlugin()) askConsoleForProducts();
}

void rezudAzereStore::setDebug() {
    debug_ = true;
    // Simulated purchases still need a store key, so they go by the Google product ids.
    setShop(CONST_SHOP_GOOGLE);
}

void rezudAzereStore::buyItem(const std::string& itemId, const Owner& buyer, std::function<void()> onBought,
                              std::function<void()> onAborted) {
    // The wrapper lets a caller leave a callback out: calling an empty std::function would throw.
    // It also ties both callbacks to the buyer's life.
    const auto guarded = [&](std::function<void()> callback) {
        return whileAlive(buyer, [callback = std::move(callback)] {
            if (callback) callback();
        });
    };
    // The request is noted before the checks, so that abortRequest can tell the buyer when one of
    // them fails. A request still pending is replaced without either of its callbacks being run.
    request_ = Request{itemId, guarded(std::move(onBought)), guarded(std::move(onAborted))};

    if (!current_) {
        logLine("NO STORE SELECTED!");
        setAutoShop();
    }
    if (library_ && !library_->canMakePurchases()) {
        game_.options.options_shop_enabled = false;
        return abortRequest();
    }
    const ShopItem* item = getItem(itemId);
    // Both are needed to find the product id: a store may still not be chosen, and the catalogue
    // may lack the item.
    if (!current_ || !item) return abortRequest();
    game_.loaderShow();
    askForPurchase(item->productIds.at(*current_));
}

void rezudAzereStore::askForPurchase(const std::string& productId) {
    // Debug comes before the real stores, so none of them is asked. After 1500 milliseconds the
    // purchase goes straight to buyHandlerCall, without a transaction.
    if (debug_)
        game_.stage.after(*this, kSimulatedPurchaseTime, [this, productId] { buyHandlerCall(productId); });
    else if (usesConsolePlugin())
        game_.platform.services.console.requestPurchase(productId, consoleAnswers(&rezudAzereStore::ouyaOnSuccess));
    else if (library_)
        library_->purchase(productId);
    else
        abortRequest();
}

void rezudAzereStore::buyHandlerCall(const std::string& productId) {
    const ShopItem* item = itemOfProduct(productId);
    if (!item) return logLine("buyHandlerCall: unknown product {}", productId);
    // The grant does not depend on a request, so a restored purchase, or one completed after its
    // buyer was replaced, still gives its goods.
    if (grant_) grant_(*item);

    // A purchase that nobody is waiting for must neither pay another's buyer nor lift another's cover.
    if (!request_ || request_->itemId != item->item_id) return;
    std::exchange(request_, std::nullopt)->onBought();
    game_.loaderClose();
}

void rezudAzereStore::abortRequest() {
    if (!request_) return;
    // The cover is lifted and the request emptied before the callback runs. A callback that starts
    // another purchase thus keeps its new request and cover.
    game_.loaderClose();
    std::exchange(request_, std::nullopt)->onAborted();
}

void rezudAzereStore::restore() {
    // Other stores are not asked to restore anything here.
    if (current_ == CONST_SHOP_APPLE && library_) library_->restore();
}

void rezudAzereStore::profileLoaded() {
    // The flag must be set before the loop, or storeInitHandler would queue the transactions
    // again. Emptying the queue with the exchange keeps a second call from granting them twice.
    profileLoaded_ = true;
    for (const Transaction& transaction : std::exchange(waiting_, {}))
        storeInitHandler(transaction);
}

void rezudAzereStore::storeInitHandler(const Transaction& transaction) {
    // A queued transaction is not finished with the store until it is handled after the load.
    if (!profileLoaded_) return waiting_.push_back(transaction);

    using enum Transaction::State;
    const std::string& product = transaction.productIdentifier;
    const ShopItem* item = itemOfProduct(product);
    // A refusal for another item leaves the present buyer waiting. One whose product matches no
    // item is taken to be about the pending request.
    const bool endsRequest = request_ && (!item || item->item_id == request_->itemId); // a refusal may name nothing
    switch (transaction.state) {
    case purchased:
    case restored: completeTransaction(transaction); break;
    case refunded: logLine("storeInitHandler: refunded {}", product); break;
    case consumed: logLine("storeInitHandler: consumed {}", product); break;
    case cancelled:
        logLine("storeInitHandler: cancelled {}", product);
        if (endsRequest) abortRequest();
        break;
    case failed:
        logLine("storeInitHandler: failed {}: {}", transaction.errorType, transaction.errorString);
        // The message appears even when nobody is waiting, whereas a cancelled purchase is only
        // logged.
        game_.show_msg(game_.get_txt("purchase_failed"));
        if (endsRequest) abortRequest();
        break;
    case unknown: logLine("storeInitHandler: unrecognised event"); break;
    }
    // This comes last, so the grant is made before the store is told that the transaction is done.
    // library_ is not tested, so the constructor must have set it before a transaction gets here.
    library_->finishTransaction(transaction);
}

void rezudAzereStore::completeTransaction(const Transaction& transaction) {
    const std::string& product = transaction.productIdentifier;
    logLine("storeInitHandler: {} {}", transaction.state == Transaction::State::restored ? "restored" : "purchased",
            product);
    buyHandlerCall(product);
    // Google Play does not sell a product again while the player owns it, so a consumable is used
    // up once it is granted. Items bought only once are left owned.
    if (const ShopItem* item = itemOfProduct(product); current_ == CONST_SHOP_GOOGLE && item && item->consumable)
        library_->consumePurchase(product,
                                  whileAlive(*this, [this, product] { game_.show_msg("consumed:" + product); }));
}

} // namespace dunmarrow
