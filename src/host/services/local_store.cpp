/*
 * Hands out the listing's products without payment, after a question to the player, and records
 * them in a ledger file. A recorded purchase stays on the unfinished list until finishTransaction;
 * init delivers what is left there once more, so a purchase survives a run that ended too early.
 * Products that are not consumable also enter the owned list, from which restore works. The ledger
 * is read afresh for each change, and outcomes reach the listener through later.
 */
#include "host/services/local_store.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

#include <algorithm>

namespace dunmarrow {
namespace {

using State = Transaction::State;

constexpr std::string_view kLedgerFile = "store.json";

struct Ledger {
    std::vector<std::string> owned;
    // One entry for each purchase, so an id can appear several times.
    std::vector<std::string> unfinished;
};

Ledger readLedger(const Documents& documents) {
    // A missing or malformed file becomes a null value here, not an error.
    const Json json = parseJson(documents.read(kLedgerFile).value_or("")).value_or(Json());
    return {textsIn(json, "owned"), textsIn(json, "unfinished")};
}

bool writeLedger(Documents& documents, const Ledger& ledger) {
    const bool written =
        documents.write(kLedgerFile, jsonText({{"owned", ledger.owned}, {"unfinished", ledger.unfinished}}));
    if (!written) logLine("store: cannot write {}", kLedgerFile);
    return written;
}

void strikeOut(Documents& documents, std::vector<std::string> Ledger::*list, const std::string& productId) {
    Ledger ledger = readLedger(documents);
    // Takes out one entry only: of two unfinished purchases of the same product, one remains.
    const auto found = std::ranges::find(ledger.*list, productId);
    if (found == (ledger.*list).end()) return;
    (ledger.*list).erase(found);
    writeLedger(documents, ledger);
}

} // namespace

void LocalStore::init(Library, std::function<void(const Transaction&)> listener) {
    listener_ = std::move(listener);
    deliver(State::purchased, readLedger(host.documents).unfinished);
}

std::optional<StoreProduct> LocalStore::describe(std::string_view productId) const {
    return host.listing ? host.listing->product(productId) : std::nullopt;
}

void LocalStore::loadProducts(const std::vector<std::string>& productIds, ProductsHandler onAnswer) {
    // The listing is consulted when the deferred call runs, not at the request.
    later([this, productIds, onAnswer] {
        std::vector<StoreProduct> valid;
        std::vector<std::string> invalid;
        for (const std::string& id : productIds) {
            if (const auto product = describe(id))
                valid.push_back(*product);
            else
                invalid.push_back(id);
        }
        onAnswer(valid, invalid);
    });
}

void LocalStore::purchase(const std::string& productId) {
    sell(productId, listener_);
}

void LocalStore::sell(const std::string& productId, const std::function<void(const Transaction&)>& onOutcome) {
    // onOutcome is copied, since the outcome can come after sell has returned.
    const auto answer = [this, onOutcome](const Transaction& outcome) { later([=] { onOutcome(outcome); }); };
    const std::optional<StoreProduct> product = describe(productId);
    if (!product) return answer({State::failed, productId, "invalid", "no such product"});

    // Counts the questions still open; the reply takes it down again before the outcome goes out.
    ++questions_;
    ask(product->title, text("local_store_free"), text("local_store_take"), [=, this](bool agreed) {
        --questions_;
        answer(agreed ? record(*product) : Transaction{State::cancelled, productId});
    });
}

Transaction LocalStore::record(const StoreProduct& product) {
    const std::string& id = product.productIdentifier;
    Ledger ledger = readLedger(host.documents);
    // Written to the file before the game hears of it. A consumable bought twice has two entries
    // here and adds none to owned; any other product has two here and one in owned.
    ledger.unfinished.push_back(id);
    if (!product.consumable && std::ranges::count(ledger.owned, id) == 0) ledger.owned.push_back(id);
    if (!writeLedger(host.documents, ledger))
        return {State::failed, id, "storage", "the purchase could not be recorded"};
    return {State::purchased, id};
}

void LocalStore::consumePurchase(const std::string& productId, std::function<void()> onConsumed) {
    // onConsumed follows even if the product was not owned.
    strikeOut(host.documents, &Ledger::owned, productId);
    later(std::move(onConsumed));
}

void LocalStore::finishTransaction(const Transaction& transaction) {
    // Restoring, failing and cancelling leave no entry on the unfinished list, so only a purchase
    // has one to strike out.
    if (transaction.state == State::purchased)
        strikeOut(host.documents, &Ledger::unfinished, transaction.productIdentifier);
}

void LocalStore::restore() {
    deliver(State::restored, readLedger(host.documents).owned);
}

void LocalStore::deliver(State state, const std::vector<std::string>& productIds) {
    for (const std::string& id : productIds)
        later([this, state, id] { listener_({state, id}); });
}

} // namespace dunmarrow
