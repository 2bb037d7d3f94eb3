#pragma once

#include <memory>

namespace dunmarrow {

class Stage;
struct Platform;

// The host that players get: a window, sound, the machine's date and the player's own documents folder.
class Desktop {
public:
    // Throws, with one clear line, when the resources are missing or there is no display.
    Desktop();
    ~Desktop();

    Platform& platform();

    // Runs the game at 60 frames a second until it, the player or a signal ends it, and sends the exit event.
    void run(Stage& game);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace dunmarrow
