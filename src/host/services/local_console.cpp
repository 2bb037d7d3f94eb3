/*
 * Passes the host's keys and axes to the game as controller input for one player, and turns the
 * local store's products and outcomes into the console's answers. Store requests need an earlier
 * start that succeeded; before it they are logged and get no answer. Input does not depend on
 * start and flows once the game has handed over its handlers.
 */
#include "host/services/local_console.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"

namespace dunmarrow {
namespace {

constexpr int kPlayer = 0;
constexpr int kPurchaseFailed = 1;

} // namespace

void LocalConsole::start(const std::string& startList, std::function<void()> onConnected,
                         std::function<void()> onFailure) {
    // Any JSON array will do, even an empty one; text that does not parse becomes a null value and
    // fails.
    started_ = parseJson(startList).value_or(Json()).is_array();
    later(started_ ? onConnected : onFailure);
}

void LocalConsole::requestProducts(const std::string& productIds, Answers answers) {
    if (!started_) return logLine("console: requestProducts before the start");
    Json products = Json::array();
    for (const Json& id : parseJson(productIds).value_or(Json())) {
        const auto product = id.is_string() ? store_.describe(id.get<std::string>()) : std::nullopt;
        if (!product) continue;
        // A price of "$1.99" goes out as the number 1.99; a product whose price does not parse is
        // left out.
        if (const auto dollars = parseNumber(replaceAll(product->localizedPrice, "$", "")))
            products.push_back({{"identifier", id}, {"localPrice", *dollars}, {"currencyCode", "USD"}});
    }
    later([answers, list = jsonText(products)] { answers.onSuccess(list); });
}

void LocalConsole::requestPurchase(const std::string& productId, Answers answers) {
    if (!started_) return logLine("console: requestPurchase before the start");
    store_.sell(productId, whileAlive(*this, [this, answers](const Transaction& outcome) {
                    // Finished before the answer, or the store would deliver the purchase again at
                    // its next init.
                    store_.finishTransaction(outcome);
                    if (outcome.state == Transaction::State::purchased)
                        answers.onSuccess(jsonText({{"identifier", outcome.productIdentifier}}));
                    else if (outcome.state == Transaction::State::cancelled)
                        answers.onCancel();
                    else
                        answers.onFailure(kPurchaseFailed, outcome.errorString);
                }));
}

bool LocalConsole::feed(const KeyEvent& event) {
    if (!input_) return false;
    for (const auto& [button, key] : controller_key_names) {
        if (key != event.key) continue;
        (event.isDown() ? input_->onButtonDown : input_->onButtonUp)(kPlayer, button);
        return true;
    }
    return false;
}

bool LocalConsole::feed(const AxisEvent& event) {
    if (!input_ || (event.axis != Axis::x && event.axis != Axis::y)) return false;
    input_->onAxis(kPlayer, event.axis == Axis::x ? ConsoleAxis::leftX : ConsoleAxis::leftY, event.value);
    return true;
}

} // namespace dunmarrow
