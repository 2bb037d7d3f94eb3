// The store wrapper's dealings with the console plug-in.

#include "services/store.hpp"

#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "rules/stored_value.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {
namespace {

// The packs are named moneypack1 to moneypack4 and cost two yuan a step, so the last one reads
// "8.00 Yuan".
constexpr int kYuanPacks = 4;

// A value that is neither a number nor readable as text becomes "nil", so callers always get a
// string to compare or show.
std::string asText(const Json& value) {
    return value.is_number() ? numberText(value.get<double>()) : storedText(value).value_or("nil");
}

} // namespace

// Both the shop and a loaded plug-in are required. askConsoleForProducts dereferences current_
// unchecked, so a shop must be set before it is called.
bool rezudAzereStore::usesConsolePlugin() const {
    return (current_ == CONST_SHOP_OUYA || current_ == CONST_SHOP_XIAOMI) && game_.console.pluginLoaded();
}

ConsolePlugin::Answers
rezudAzereStore::consoleAnswers(void (rezudAzereStore::*onSuccess)(const std::optional<std::string>&)) {
    // Only the success handler varies. Failure and cancellation go to the same two handlers
    // whichever request was made.
    return {.onSuccess = whileAlive(*this, [this, onSuccess](const auto& text) { (this->*onSuccess)(text); }),
            .onFailure = whileAlive(*this, [this](auto code, const auto& message) { ouyaOnFailure(code, message); }),
            .onCancel = whileAlive(*this, [this] { ouyaOnCancel(); })};
}

void rezudAzereStore::askConsoleForProducts() {
    game_.platform.services.console.requestProducts(jsonText(getListOfProducts(*current_)),
                                                    consoleAnswers(&rezudAzereStore::ouyaOnProducts));
}

void rezudAzereStore::ouyaOnProducts(const std::optional<std::string>& text) {
    // The fixed yuan labels go on first, so a price in the answer for the same item replaces them.
    if (game_.options.options_device == "xiaomi")
        for (int pack = 1; pack <= kYuanPacks; ++pack)
            relabel(fmt::format("moneypack{}", pack), fmt::format("{}.00 Yuan", 2 * pack));

    // When there is no text, or it cannot be parsed, the loop runs over a null value and changes
    // nothing.
    for (const Json& product : parseJson(text.value_or("")).value_or(Json())) {
        const ShopItem* item = itemOfProduct(asText(storedField(product, "identifier")));
        const std::string price = asText(storedField(product, "localPrice"));
        // A price of "1" leaves the label as it was. Otherwise "4.99" with "USD" gives "4.99 USD".
        if (item && price != "1") relabel(item->item_id, price + " " + asText(storedField(product, "currencyCode")));
    }
}

// An id that matches no item is ignored.
void rezudAzereStore::relabel(std::string_view itemId, const std::string& cost) {
    for (ShopItem& item : items_)
        if (item.item_id == itemId) item.cost = cost;
}

void rezudAzereStore::ouyaOnSuccess(const std::optional<std::string>& text) {
    // Without an answer there is no identifier to hand to buyHandlerCall, so the player only sees
    // which kind of nothing arrived.
    if (!text || text->empty())
        game_.show_msg(text ? "onSuccessRequestPurchase: (empty)" : "onSuccessRequestPurchase: (nil)");
    else
        buyHandlerCall(asText(storedField(parseJson(*text).value_or(Json()), "identifier")));
    abortRequest(); // when the answer did not complete it, no other will
}

void rezudAzereStore::ouyaOnFailure(std::optional<int> code, const std::optional<std::string>& message) {
    const auto codeText = code ? std::optional(std::to_string(*code)) : std::nullopt;
    game_.show_msg("OUYA Failure: " + codeText.value_or("nil") + ", " + message.value_or("nil"));
    game_.show_msg("onFailureRequestPurchase: errorCode=" + codeText.value_or("(nil)"));
    game_.show_msg("onFailureRequestPurchase: errorMessage=" + message.value_or("(nil)"));
    abortRequest();
}

} // namespace dunmarrow
