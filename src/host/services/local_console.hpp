#pragma once

#include "engine/events.hpp"
#include "host/services/local_store.hpp"

namespace dunmarrow {

// A console plug-in whose controller is the host's, and whose store is the local one.
class LocalConsole : public ConsolePlugin, StandIn {
public:
    LocalConsole(const StandInContext& context, LocalStore& store) : StandIn(context), store_(store) {}

    bool isAvailable() const override { return true; }
    void initInput(Input input) override { input_ = std::move(input); }
    void start(const std::string& startList, std::function<void()> onConnected,
               std::function<void()> onFailure) override;
    std::optional<std::string> deviceHardwareName() const override { return "OUYA"; }
    void requestProducts(const std::string& productIds, Answers answers) override;
    void requestPurchase(const std::string& productId, Answers answers) override;

    bool takesInput() const { return input_.has_value(); }
    // Report the host's input under the console's codes. False when the game has not asked for input, or the
    // control is not on the console's controller; the host then delivers the event itself.
    bool feed(const KeyEvent& event);
    bool feed(const AxisEvent& event);

private:
    LocalStore& store_;
    std::optional<Input> input_;
    bool started_ = false;
};

} // namespace dunmarrow
