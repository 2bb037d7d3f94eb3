#pragma once

#include "core/image.hpp"

#include <string>
#include <vector>

namespace bake {

// One frame of a sprite sheet. Its picture may have any size: the picture's origin is laid on the cell's anchor.
struct Frame {
    std::string name;
    Image image;
};

// The untrimmed size of a sheet's frames, and where in it their origins lie; in pixels.
struct Cell {
    ivec2 size{0, 0};
    ivec2 anchor{0, 0};
};

// The smallest cell that holds every frame and has their origins at its centre.
Cell centredCell(const std::vector<Frame>& frames);

// The picture cut or padded to the cell, with its origin on the cell's anchor.
Image inCell(const Image& image, Cell cell);

// "PREFIX/Frame07".
std::string frameName(const std::string& prefix, int index);

struct PackedSheet {
    Image image;
    std::string descriptor;
};

// Trims and packs the frames; equal frames share a rectangle. An empty `cell` gives each frame its whole picture
// as its cell. Throws if they do not fit the largest texture.
PackedSheet packSheet(const std::vector<Frame>& frames, Cell cell = {});

} // namespace bake
