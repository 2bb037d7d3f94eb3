/*
 * Lays out pictures for judging by eye, wrapping twice in the same way. Each exhibit first becomes
 * one picture, its frames in rows above the label, and those pictures then fill the page from left
 * to right. The page is made last, since its size is known only when everything has a place.
 */
#include "core/contact_sheet.hpp"

#include "core/canvas.hpp"

#include <algorithm>

namespace bake {
namespace {

constexpr int kPageWidth = 1900;
constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr int kLetterWidth = 7;
constexpr Colour kBackground = rgb(0x64913a);

// The frames in rows, with their origins on one line so that any wobble shows.
Image strip(const Exhibit& exhibit) {
    int above = 0, below = 0;
    for (const Image& frame : exhibit.frames) {
        above = std::max(above, frame.origin.y);
        below = std::max(below, frame.height() - frame.origin.y);
    }
    const int labelWidth = int(exhibit.label.size()) * kLetterWidth;
    std::vector<ivec2> places;
    ivec2 pen{0, above};
    int width = labelWidth;
    for (const Image& frame : exhibit.frames) {
        // A frame at the start of a row never wraps, so one wider than the page gets a row to
        // itself with no empty row before it.
        if (pen.x > 0 && pen.x + frame.width() > kPageWidth) pen = {0, pen.y + above + below};
        places.emplace_back(pen.x + frame.origin.x, pen.y);
        pen.x += frame.width();
        width = std::max(width, pen.x);
    }

    Image result(width, pen.y + below + kLabelHeight);
    for (std::size_t k = 0; k < places.size(); ++k)
        result.draw(exhibit.frames[k], places[k]);
    Canvas label(float(labelWidth), kLabelHeight, 1);
    label.text(exhibit.label, label.size() / 2.f, 17).stroke(rgb(0x1c2a10), 3).fill(rgb(0xffffff));
    result.draw(label.image(), {0, pen.y + below});
    return result;
}

} // namespace

Image contactSheet(const std::vector<Exhibit>& exhibits) {
    std::vector<std::pair<Image, ivec2>> placed;
    ivec2 pen{kGap, kGap}, size{kGap, kGap};
    for (const Exhibit& exhibit : exhibits) {
        Image picture = strip(exhibit);
        // The new row starts at size.y, which lies a gap below the lowest picture so far, not just
        // below the last one.
        if (pen.x > kGap && pen.x + picture.width() > kPageWidth) pen = {kGap, size.y};
        size = glm::max(size, pen + picture.size() + kGap);
        placed.emplace_back(std::move(picture), pen);
        // The width comes from the stored picture because the local one has been moved from.
        pen.x += placed.back().first.width() + kGap;
    }
    Image page(size.x, size.y, kBackground);
    for (const auto& [picture, place] : placed)
        page.draw(picture, place);
    return page;
}

} // namespace bake
