#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dunmarrow {

struct Transaction {
    enum class State { purchased, restored, refunded, consumed, cancelled, failed, unknown };

    State state = State::unknown;
    std::string productIdentifier;
    std::string errorType{};
    std::string errorString{};
};

struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string localizedPrice;
    bool consumable = true;
};

// The platform's in-app store. Every answer comes in a later frame.
class Store {
public:
    virtual ~Store() = default;

    enum class Library { general, googlePlay, amazon };

    // The listener hears every transaction, also those that an earlier run left unfinished.
    virtual void init(Library library, std::function<void(const Transaction&)> listener) = 0;

    virtual bool offersAppleStore() const = 0;
    virtual bool canMakePurchases() const = 0;

    using ProductsHandler =
        std::function<void(const std::vector<StoreProduct>& valid, const std::vector<std::string>& invalid)>;
    virtual void loadProducts(const std::vector<std::string>& productIds, ProductsHandler onAnswer) = 0;

    virtual void purchase(const std::string& productId) = 0;
    virtual void consumePurchase(const std::string& productId, std::function<void()> onConsumed) = 0;
    // Tells the store that the goods were handed over.
    virtual void finishTransaction(const Transaction& transaction) = 0;
    // Sends a "restored" transaction for each lasting product that the player owns.
    virtual void restore() = 0;
};

} // namespace dunmarrow
