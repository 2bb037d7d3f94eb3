#pragma once

#include "engine/events.hpp"

#include <functional>
#include <optional>
#include <string>

namespace dunmarrow {

// The codes under which the console reports its controller.
// clang-format off
enum class ConsoleButton {
    dpadUp = 19, dpadDown = 20, dpadLeft = 21, dpadRight = 22, menu = 82,
    o = 96, a = 97, u = 99, y = 100,
    l1 = 102, r1 = 103, l2 = 104, r2 = 105, l3 = 106, r3 = 107,
};
// clang-format on
enum class ConsoleAxis { leftX = 0, leftY = 1, rightX = 11, rightY = 14, l2 = 17, r2 = 18 };

// The keys that the buttons stand for. The menu button has none.
inline constexpr std::pair<ConsoleButton, Key> controller_key_names[] = {
    {ConsoleButton::dpadUp, Key::up},
    {ConsoleButton::dpadDown, Key::down},
    {ConsoleButton::dpadLeft, Key::left},
    {ConsoleButton::dpadRight, Key::right},
    {ConsoleButton::o, Key::buttonA},
    {ConsoleButton::a, Key::buttonB},
    {ConsoleButton::u, Key::buttonX},
    {ConsoleButton::y, Key::buttonY},
    {ConsoleButton::l1, Key::leftShoulderButton1},
    {ConsoleButton::r1, Key::rightShoulderButton1},
    {ConsoleButton::l2, Key::leftShoulderButton2},
    {ConsoleButton::r2, Key::rightShoulderButton2},
    {ConsoleButton::l3, Key::leftShoulderButton3},
    {ConsoleButton::r3, Key::rightShoulderButton3},
};

// The console maker's bridge to its controllers and its store. Every answer comes in a later frame.
class ConsolePlugin {
public:
    virtual ~ConsolePlugin() = default;

    struct Input {
        std::function<void(int player, ConsoleAxis axis, double value)> onAxis;
        std::function<void(int player, ConsoleButton button)> onButtonDown;
        std::function<void(int player, ConsoleButton button)> onButtonUp;
    };

    // A request ends in one of these. A success carries a JSON text.
    struct Answers {
        std::function<void(const std::optional<std::string>& text)> onSuccess;
        std::function<void(std::optional<int> code, const std::optional<std::string>& message)> onFailure;
        std::function<void()> onCancel;
    };

    virtual bool isAvailable() const = 0;
    virtual void initInput(Input input) = 0;
    // The start list is a JSON array of {"key", "value"} objects. It holds secrets: no log may show it.
    virtual void start(const std::string& startList, std::function<void()> onConnected,
                       std::function<void()> onFailure) = 0;
    // Nothing when the plug-in cannot tell.
    virtual std::optional<std::string> deviceHardwareName() const = 0;

    // Until the start, these two only log and never answer.
    // Takes a JSON array of product ids; answers with an array of {"identifier", "localPrice", "currencyCode"}.
    virtual void requestProducts(const std::string& productIds, Answers answers) = 0;
    // Answers with {"identifier"}.
    virtual void requestPurchase(const std::string& productId, Answers answers) = 0;
};

} // namespace dunmarrow
