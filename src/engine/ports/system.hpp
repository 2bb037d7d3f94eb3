#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

struct DeviceInfo {
    std::string platformName;
    std::string model;
    bool simulator = false;
    std::optional<int> density; // dots per inch, where the platform reports it
};

struct MemoryUse {
    std::size_t heapBytes = 0;
    std::size_t textureBytes = 0;
};

// What the game asks of the device it runs on.
class System {
public:
    virtual ~System() = default;

    virtual DeviceInfo device() const = 0;
    virtual MemoryUse memoryUse() const = 0;

    virtual void openURL(const std::string& url) = 0;

    // A dialog above the game that keeps all input until a button, counted from 0, is chosen.
    virtual void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                           std::function<void(std::size_t button)> onChoice) = 0;

    virtual void keepAwake(bool awake) = 0;
    virtual void hideStatusBar() = 0;

    // Ends the application after this frame, with the exit event.
    virtual void requestExit() = 0;
};

} // namespace dunmarrow
