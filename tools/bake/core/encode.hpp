#pragma once

#include "core/image.hpp"

#include <string>

namespace bake {

// The bytes of a PNG file with straight alpha.
std::string encodePng(const Image& image);

// The bytes of a JPEG file. What is clear turns black.
std::string encodeJpeg(const Image& image);

} // namespace bake
