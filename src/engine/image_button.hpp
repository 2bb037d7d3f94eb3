#pragma once

#include "engine/image.hpp"

namespace dunmarrow {

// A picture that changes while it is pressed. It keeps the touches that land on it; a press that slides off and
// lifts elsewhere is not a release.
class ImageButton : public MovieClip {
public:
    ImageButton(Stage& stage, const std::string& defaultPath, const std::string& pressedPath);

    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;

private:
    bool touchedInside(const TouchEvent& event);
    void letGo();

    std::optional<int> finger_;
};

} // namespace dunmarrow
