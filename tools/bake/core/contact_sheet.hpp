#pragma once

#include "core/image.hpp"

#include <string>
#include <vector>

namespace bake {

// A picture, or the frames of one animation, to be judged by eye.
struct Exhibit {
    std::string label;
    std::vector<Image> frames;
};

// The exhibits side by side on grass green, each above its label.
Image contactSheet(const std::vector<Exhibit>& exhibits);

} // namespace bake
