/*
 * Links the console plug-in to the stage: its button and axis callbacks become key and axis
 * events, and the left stick produces key events as well. start registers the input handlers, then
 * starts the plug-in with the settings and product ids. Once connected, it works out the device's
 * name before onReady runs. Without the plug-in, start only sets a default device name, and
 * available answers true.
 */
#include "services/console_services.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"
#include "services/game.hpp"

#include <fmt/format.h>

namespace dunmarrow {
namespace {

constexpr double kStickThreshold = 0.6;

// A code missing from the table becomes Key::other, and its event is still emitted.
Key keyOf(ConsoleButton code) {
    for (const auto& [button, key] : controller_key_names)
        if (button == code) return key;
    return Key::other;
}

Axis axisOf(ConsoleAxis code) {
    if (code == ConsoleAxis::leftX) return Axis::z;
    return code == ConsoleAxis::leftY ? Axis::rotationZ : Axis::other;
}

} // namespace

bool korviOUYA::pluginLoaded() const {
    return game_.options.optionsBuild == Build::ouya;
}

bool korviOUYA::available() const {
    if (!pluginLoaded()) return true;
    const bool answer = game_.platform.services.console.isAvailable();
    logLine("korviOUYA: available: {}", answer);
    return answer;
}

void korviOUYA::start(const std::function<void()>& onReady) {
    // Set before the plug-in is tested, so builds without one get this name too. checkDevice
    // replaces it only when it finds a usable one.
    game_.options.options_device = "razerforge";
    if (!pluginLoaded()) return logLine("korviOUYA: no plug-in, so no controller input is routed");

    // Makes the handlers for both phases; they ignore the callback's first argument.
    const auto button = [this](KeyPhase phase) {
        return whileAlive(*this, [this, phase](int, ConsoleButton code) {
            game_.stage.key.emit({keyOf(code), phase});
        });
    };
    ConsolePlugin& plugin = game_.platform.services.console;
    plugin.initInput({.onAxis = whileAlive(*this, [this](int, ConsoleAxis code, double value) { onAxis(code, value); }),
                      .onButtonDown = button(KeyPhase::down),
                      .onButtonUp = button(KeyPhase::up)});

    const auto onConnected = [this, onReady] {
        // Must precede onReady, which can then rely on options_device.
        checkDevice();
        onReady();
    };
    plugin.start(startList(), whileAlive(*this, onConnected), [] {});
}

std::string korviOUYA::startList() const {
    const BuildSettings& settings = game_.options.settings;
    const auto entry = [](const char* key, const std::string& value) { return Json{{"key", key}, {"value", value}}; };
    // The shop must be filled by now, or the list is empty. The ids are joined with commas, as in
    // "dw_moneypack1,dw_moneypack2".
    const std::vector<std::string> products = game_.korviShop.getListOfProducts(CONST_SHOP_OUYA);
    return jsonText(Json::array({entry("tv.ouya.developer_id", settings.consoleDeveloperId),
                                 entry("com.xiaomi.app_id", settings.consoleAppId),
                                 entry("com.xiaomi.app_key", settings.consoleAppKey),
                                 entry("tv.ouya.product_id_list", fmt::format("{}", fmt::join(products, ",")))}));
}

void korviOUYA::onAxis(ConsoleAxis code, double value) {
    game_.stage.axis.emit({.axis = axisOf(code), .value = value, .fromPlugin = true});
    if (code == ConsoleAxis::leftX) checkAxis(value, Key::right, Key::left);
    if (code == ConsoleAxis::leftY) checkAxis(value, Key::down, Key::up);
}

void korviOUYA::checkAxis(double value, Key positive, Key negative) {
    for (const auto& [key, push] : {std::pair{positive, value}, {negative, -value}}) {
        if (push > kStickThreshold && heldByStick_.insert(key).second) game_.stage.key.emit({key, KeyPhase::down});
        if (push < kStickThreshold && heldByStick_.erase(key) > 0) game_.stage.key.emit({key, KeyPhase::up});
    }
}

void korviOUYA::checkDevice() {
    const std::optional<std::string> hardware = game_.platform.services.console.deviceHardwareName();
    if (!hardware) return logLine("checkDevice: the plug-in does not name the device");

    std::string name = lowerCase(*hardware);
    // Spaces, dots and digits go, so "Box TV 2.1" becomes "boxtv". If nothing remains, the default
    // name stays and the message shows 2 instead of 1.
    std::erase_if(name, [](char c) { return c == ' ' || c == '.' || (c >= '0' && c <= '9'); });
    if (!name.empty()) game_.options.options_device = name;
    game_.show_msg(fmt::format("Device {} detected({}).", game_.options.options_device, name.empty() ? 2 : 1));
}

} // namespace dunmarrow
