/*
 * Turns bitmaps and image files into rows of runs, leaving out clear stretches and setting long
 * opaque ones apart. Both ways in hand over one row at a time, from the top, and each row appends
 * its runs, its pixels and then the index where its runs end. Unpacking copies the runs back into
 * a cleared bitmap.
 */
#include "host/draw/packed_bitmap.hpp"

#include "engine/log.hpp"
#include "host/sdl.hpp"

#include <SDL_image.h>

namespace dunmarrow {

namespace {

// Shorter stretches than these cost more as runs of their own than they save.
constexpr int kShortestGap = 6;
constexpr int kShortestOpaqueRun = 24;

enum class Cover { clear, partial, opaque };

Cover coverOf(std::uint32_t pixel) {
    return pixel == 0 ? Cover::clear : pixel >> 24 == 255 ? Cover::opaque : Cover::partial;
}

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t alpha = rgba[3];
    // Stretches 255 to 256, so that an opaque pixel keeps its exact colours after the division by
    // 256.
    const std::uint32_t weight = alpha + (alpha >> 7);
    const std::uint32_t redAndBlue = std::uint32_t{rgba[0]} << 16 | rgba[2];
    return alpha << 24 | (redAndBlue * weight >> 8 & 0xFF00FF) | (rgba[1] * weight & 0xFF00);
}

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : w_(bitmap.w) {
    pixels_.reserve(bitmap.pixels.size());
    for (int y = 0; y < bitmap.h; ++y)
        addRow(std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.w, bitmap.w));
    pixels_.shrink_to_fit();
}

PackedBitmap PackedBitmap::decode(const std::string& file) {
    SdlSurface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    PackedBitmap packed;
    // Catches a failed conversion as well as a failed load. The result then has no rows and a
    // width of 0.
    if (!surface) {
        logLine("decode: {}: {}", file, SDL_GetError());
        return packed;
    }

    packed.w_ = surface->w;
    // The pages of this that are never written take no memory.
    packed.pixels_.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(surface->w));
    for (int y = 0; y < surface->h; ++y) {
        const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + long{y} * surface->pitch;
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = premultiplied(rgba + 4 * x);
        packed.addRow(row);
    }
    return packed;
}

std::size_t PackedBitmap::bytes() const {
    // Pixels count by size, not capacity, because decode() reserves room for the whole picture and
    // may leave much of it unused.
    return (pixels_.size() + rowStarts_.size()) * sizeof(std::uint32_t) + runs_.capacity() * sizeof(Run);
}

Bitmap PackedBitmap::unpack(PixelRect part) const {
    Bitmap bitmap(part.w, part.h);
    for (int y = 0; y < part.h; ++y)
        forEachRun(part.y + y, part.x, part.x + part.w,
                   [&](int x, auto pixels, bool) { std::ranges::copy(pixels, &bitmap.at(x - part.x, y)); });
    return bitmap;
}

// Take 10 clear pixels, 4 partial, 30 opaque, 3 clear, 5 partial and 8 clear. The runs are 10 to
// 14, 14 to 44 as opaque, and 44 to 52, which swallows the short gap.
void PackedBitmap::addRow(std::span<const std::uint32_t> row) {
    int mixedFrom = 0; // what lies before this has been dealt with
    for (int from = 0, to = 0; from < w_; from = to) {
        const Cover cover = coverOf(row[from]);
        while (to < w_ && coverOf(row[to]) == cover)
            ++to;
        // Clear pixels at either end of a row are dropped however few, since leaving them out
        // splits no run.
        const bool isGap = cover == Cover::clear && (to - from >= kShortestGap || from == 0 || to == w_);
        const bool isSolid = cover == Cover::opaque && to - from >= kShortestOpaqueRun;
        if (!isGap && !isSolid) continue;
        addRun(row, mixedFrom, from, false);
        if (isSolid) addRun(row, from, to, true);
        mixedFrom = to;
    }
    addRun(row, mixedFrom, w_, false);
    // Even a row without runs adds its entry, as the height is worked out from the number of
    // entries.
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void PackedBitmap::addRun(std::span<const std::uint32_t> row, int from, int to, bool opaque) {
    if (from == to) return;
    runs_.push_back({from, to - from, static_cast<std::uint32_t>(pixels_.size()), opaque});
    pixels_.insert(pixels_.end(), row.begin() + from, row.begin() + to);
}

} // namespace dunmarrow
