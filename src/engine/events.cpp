/*
 * Translates keys, axes and system events between their enum values and their names. Each table is
 * indexed by the enum's own number, so its order must be that of the enum in the header.
 */
#include "engine/events.hpp"

#include <array>

namespace dunmarrow {

namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::array kKeyNames{
    "other"sv, "up"sv, "down"sv, "left"sv, "right"sv,
    "buttonA"sv, "buttonB"sv, "buttonX"sv, "buttonY"sv, "buttonStart"sv, "buttonSelect"sv,
    "leftShoulderButton1"sv, "leftShoulderButton2"sv, "leftShoulderButton3"sv,
    "rightShoulderButton1"sv, "rightShoulderButton2"sv, "rightShoulderButton3"sv,
    "back"sv, "menu"sv, "select"sv, "space"sv, "enter"sv, "deleteBack"sv, "leftShift"sv, "leftControl"sv,
    "a"sv, "d"sv, "e"sv, "q"sv, "u"sv, "y"sv,
};
// clang-format on
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::y) + 1);

// The assertion above covers the keys alone; a change to Axis or SystemEvent has to be repeated
// here by hand.
constexpr std::array kAxisNames{"other"sv, "x"sv, "y"sv, "z"sv, "rotationZ"sv};
constexpr std::array kSystemEventNames{"applicationStart"sv, "applicationSuspend"sv, "applicationResume"sv,
                                       "applicationExit"sv};

template <class Enum, std::size_t N>
std::optional<Enum> named(const std::array<std::string_view, N>& names, std::string_view name) {
    // The place in the table becomes the value: "left" is found at 3, which is Key::left. An
    // unknown name gives nothing, while "other" gives the value `other`.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

} // namespace

std::string_view nameOf(Key key) {
    // The index is not checked, so the key must be one of the declared values.
    return kKeyNames[static_cast<std::size_t>(key)];
}

std::string_view nameOf(SystemEvent event) {
    return kSystemEventNames[static_cast<std::size_t>(event)];
}

std::optional<Key> keyNamed(std::string_view name) {
    return named<Key>(kKeyNames, name);
}

std::optional<Axis> axisNamed(std::string_view name) {
    return named<Axis>(kAxisNames, name);
}

} // namespace dunmarrow
