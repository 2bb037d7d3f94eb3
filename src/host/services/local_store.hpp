#pragma once

#include "host/services/stand_in.hpp"

namespace dunmarrow {

// A store that charges nothing. It asks the player to confirm, and keeps a ledger among the documents: the
// lasting products that are owned, and the purchases that the game has not finished, which come again at the next
// start. A purchase fails when the product is unknown or the ledger cannot be written.
class LocalStore : public Store, StandIn {
public:
    explicit LocalStore(const StandInContext& context) : StandIn(context) {}

    void init(Library library, std::function<void(const Transaction&)> listener) override;
    bool offersAppleStore() const override { return true; }
    bool canMakePurchases() const override { return true; }
    void loadProducts(const std::vector<std::string>& productIds, ProductsHandler onAnswer) override;
    void purchase(const std::string& productId) override;
    void consumePurchase(const std::string& productId, std::function<void()> onConsumed) override;
    void finishTransaction(const Transaction& transaction) override;
    void restore() override;

    // One sale, answered to the caller in place of the listener. The console plug-in sells through this too.
    void sell(const std::string& productId, const std::function<void(const Transaction&)>& onOutcome);
    std::optional<StoreProduct> describe(std::string_view productId) const;
    // While the player is being asked, the game stands still, as it does behind a real store's screen.
    bool isAsking() const { return questions_ > 0; }

private:
    Transaction record(const StoreProduct& product);
    void deliver(Transaction::State state, const std::vector<std::string>& productIds);

    std::function<void(const Transaction&)> listener_ = [](const Transaction&) {};
    int questions_ = 0;
};

} // namespace dunmarrow
