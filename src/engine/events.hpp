#pragma once

#include "engine/basics.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace dunmarrow {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0; // on the screen
    double y = 0;
    int id = 0; // the finger

    Point position() const { return {x, y}; }
    bool isDown() const { return phase == TouchPhase::began || phase == TouchPhase::moved; }
};

// Returns true when it has handled the touch, which then goes no further.
using TouchListener = std::function<bool(const TouchEvent&)>;

// clang-format off
enum class Key {
    other, up, down, left, right,
    buttonA, buttonB, buttonX, buttonY, buttonStart, buttonSelect,
    leftShoulderButton1, leftShoulderButton2, leftShoulderButton3,
    rightShoulderButton1, rightShoulderButton2, rightShoulderButton3,
    back, menu, select, space, enter, deleteBack, leftShift, leftControl, a, d, e, q, u, y,
};
// clang-format on

enum class KeyPhase { down, up };

struct KeyEvent {
    Key key = Key::other;
    KeyPhase phase = KeyPhase::down;
    std::string_view device; // the controller that it came from, where the host knows; good for this event only

    bool isDown() const { return phase == KeyPhase::down; }
};

enum class Axis { other, x, y, z, rotationZ };

struct AxisEvent {
    Axis axis = Axis::other;
    double value = 0;        // -1 to 1
    bool fromPlugin = false; // a console plug-in's report, whose axis names are not the platform's
};

enum class SystemEvent { start, suspend, resume, exit };

std::string_view nameOf(Key key);
std::string_view nameOf(SystemEvent event);
std::optional<Key> keyNamed(std::string_view name);
std::optional<Axis> axisNamed(std::string_view name);

} // namespace dunmarrow
