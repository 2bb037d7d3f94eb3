#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// A panel at the top right of the screen with the frame rate and four measures of what the game holds, each beside
// the highest that it has been. It measures once a second. Its origin is its top left corner.
class korviProfiling : public Group {
public:
    explicit korviProfiling(Shell& shell);

private:
    struct Gauge {
        Text& line;
        std::size_t highest = 0;

        void show(std::string_view label, std::size_t value);
    };

    Text& addRow(int row, std::string text);
    void countFrame(Millis dt);
    void rewrite();

    Shell& shell_;
    Text& fps_;
    Gauge heap_;
    Gauge textures_;
    Gauge nodes_;
    Gauge listeners_;
    int frames_ = 0;
    Millis elapsed_ = 0;
};

} // namespace dunmarrow
