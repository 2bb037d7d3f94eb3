/*
 * Turns loose frames into one packed picture and a JSON descriptor. Each frame is trimmed to a
 * cutout that refers to a list of distinct pictures; the list is packed, drawn and then looked up
 * again for each frame's row. Pictures and their places share an index throughout, so neither list
 * may be reordered alone.
 */
#include "core/sheet.hpp"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kGap = 2;
constexpr float kUnseenAlpha = 0.03f;

// A frame cut down to what shows, and its place in its cell.
struct Cutout {
    std::size_t picture;
    ivec2 corner, cellSize;
};

// Glows and shadows trail off in wide skirts that nobody sees. Lowering every alpha drops them and leaves no edge.
Image withoutHaze(const Image& image) {
    // Alpha 0.03 and below becomes 0, 0.515 becomes 0.5 and 1 stays 1, so solid parts keep their
    // strength.
    return recoloured(image, [](Colour colour) {
        return withAlpha(colour, std::max(colour.a - kUnseenAlpha, 0.f) / (1 - kUnseenAlpha));
    });
}

// Adds the picture to `pictures` unless an equal one is there, and returns its index with its
// offset in the cell.
Cutout cutOut(const Image& frame, Cell cell, std::vector<Image>& pictures) {
    if (cell.size.x == 0) cell = {frame.size(), frame.origin};
    const Image image = withoutHaze(frame);
    // The cell's corner in the image's own pixels; it may be negative. With the origin at (50, 60)
    // and the anchor at (32, 40) it is (18, 20), and a picture that shows from (25, 30) gets the
    // offset (7, 10).
    const ivec2 cellCorner = image.origin - cell.anchor;
    const Rect shown = image.bounds();
    ivec2 low = glm::max(ivec2(shown.x, shown.y), cellCorner);
    ivec2 size = glm::min(ivec2(shown.x + shown.w, shown.y + shown.h), cellCorner + cell.size) - low;
    // A frame with nothing to show inside its cell still needs a rectangle, so it gets one pixel
    // at the cell's corner.
    if (size.x <= 0 || size.y <= 0) low = cellCorner, size = {1, 1};

    Image picture = cropped(image, {low.x, low.y, size.x, size.y});
    const auto twin = std::ranges::find_if(
        pictures, [&](const Image& other) { return other.size() == size && other.pixels() == picture.pixels(); });
    const std::size_t index = twin - pictures.begin();
    if (twin == pictures.end()) pictures.push_back(std::move(picture));
    return {index, low - cellCorner, cell.size};
}

// The size of the sheet that holds these places.
ivec2 extentOf(const std::vector<stbrp_rect>& places) {
    ivec2 size{1, 1};
    // Each place already holds a gap to its right and below. The extra gap makes room for the
    // shift by `kGap` when drawing: a lone 10 by 10 picture has a place of 12 and a sheet of 14,
    // with 2 clear pixels on every side.
    for (const stbrp_rect& place : places)
        size = glm::max(size, ivec2(place.x + place.w, place.y + place.h) + kGap);
    return size;
}

// Places the pictures, leaving the gap to the right of and below each, at the width that wastes least.
std::vector<stbrp_rect> arrange(const std::vector<Image>& pictures) {
    // `extentOf` adds a gap, so packing into 4094 keeps the sheet within 4096.
    constexpr int kRoom = kLargestSide - kGap, kWidthStep = 32;
    std::vector<stbrp_rect> places, best;
    for (const Image& picture : pictures)
        places.push_back({.w = picture.width() + kGap, .h = picture.height() + kGap});
    int leastArea = std::numeric_limits<int>::max();
    for (int width = kRoom; width > 0; width -= kWidthStep) {
        stbrp_context packer;
        // With as many nodes as the target is wide, the packer need not round widths up to save
        // nodes.
        std::vector<stbrp_node> nodes(width);
        stbrp_init_target(&packer, width, kRoom, nodes.data(), width);
        // Tries narrower widths until one fails. The packer hands the rectangles back in their old
        // order, so place k still belongs to picture k.
        if (!stbrp_pack_rects(&packer, places.data(), int(places.size()))) break;
        if (const ivec2 size = extentOf(places); size.x * size.y < leastArea) {
            leastArea = size.x * size.y;
            best = places;
        }
    }
    // `best` stays empty if even the widest try failed. With no pictures both are empty, and that
    // is no error.
    if (best.size() != pictures.size())
        throw std::runtime_error(fmt::format("the frames do not fit a sheet of {0}x{0}", kLargestSide));
    return best;
}

} // namespace

Cell centredCell(const std::vector<Frame>& frames) {
    ivec2 reach{1, 1};
    for (const Frame& frame : frames) {
        const Rect shown = frame.image.bounds();
        if (shown.w == 0) continue;
        const ivec2 low = ivec2(shown.x, shown.y) - frame.image.origin;
        // The furthest that any frame shows from its origin, on either side: from -10 to 14 across
        // gives a reach of 14, so a cell 28 wide with its anchor at 14.
        reach = glm::max(reach, glm::max(-low, low + ivec2(shown.w, shown.h)));
    }
    return {reach * 2, reach};
}

Image inCell(const Image& image, Cell cell) {
    const ivec2 corner = image.origin - cell.anchor;
    return cropped(image, {corner.x, corner.y, cell.size.x, cell.size.y});
}

std::string frameName(const std::string& prefix, int index) {
    return fmt::format("{}/Frame{:02}", prefix, index);
}

PackedSheet packSheet(const std::vector<Frame>& frames, Cell cell) {
    std::vector<Image> pictures;
    std::vector<Cutout> cutouts;
    for (const Frame& frame : frames)
        cutouts.push_back(cutOut(frame.image, cell, pictures));
    const std::vector<stbrp_rect> places = arrange(pictures);

    const ivec2 size = extentOf(places);
    Image sheet(size.x, size.y);
    // Adding the picture's origin puts its corner, not its origin, at the place that the
    // descriptor names.
    for (std::size_t k = 0; k < pictures.size(); ++k)
        sheet.draw(pictures[k], ivec2(places[k].x, places[k].y) + kGap + pictures[k].origin);

    std::vector<std::string> rows;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // Frames that share a picture get the same rectangle but keep their own offset and cell.
        const Cutout& cutout = cutouts[k];
        const stbrp_rect& place = places[cutout.picture];
        rows.push_back(
            fmt::format(R"({{"name":"{}","x":{},"y":{},"w":{},"h":{},"left":{},"top":{},"cellW":{},"cellH":{}}})",
                        frames[k].name, place.x + kGap, place.y + kGap, place.w - kGap, place.h - kGap, cutout.corner.x,
                        cutout.corner.y, cutout.cellSize.x, cutout.cellSize.y));
    }
    return {std::move(sheet), fmt::format("{{\"frames\":[\n{}\n]}}\n", fmt::join(rows, ",\n"))};
}

} // namespace bake
