#pragma once

#include "engine/files.hpp"
#include "engine/stage.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {

// A stage on an empty resource folder, with a font in which every byte is half a size wide.
class StageTest : public testing::Test, private Fonts {
protected:
    void run(int frames) {
        for (; frames > 0; --frames)
            stage.step(kFrameTime);
    }

    TempFolder folder;
    Resources resources{folder.path()};
    Pictures pictures{resources};
    Stage stage{pictures, *this, {640, 480}};
    Group& root = stage.root();

private:
    double measure(Font, std::string_view line) override { return static_cast<double>(line.size()) / 2; }
};

} // namespace dunmarrow
