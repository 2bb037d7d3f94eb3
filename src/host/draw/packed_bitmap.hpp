#pragma once

#include "host/draw/bitmap.hpp"

#include <span>
#include <string>

namespace dunmarrow {

// A bitmap without its clear stretches, which are more than half of a sprite sheet. Each row is a few runs of
// pixels; a run that is opaque throughout says so, since it can be copied rather than blended.
class PackedBitmap {
public:
    struct Run {
        int x;
        int count;
        std::uint32_t start;
        bool opaque;
    };

    PackedBitmap() = default;
    explicit PackedBitmap(const Bitmap& bitmap);

    // Empty when the file does not decode. May be called from any thread.
    static PackedBitmap decode(const std::string& file);

    PixelRect whole() const { return {0, 0, w_, static_cast<int>(rowStarts_.size()) - 1}; }
    std::size_t bytes() const;

    // Calls `visit(x, pixels, opaque)` for what one row has between two columns.
    template <class Visit>
    void forEachRun(int y, int left, int right, Visit&& visit) const {
        const auto row = static_cast<std::size_t>(y);
        for (std::uint32_t i = rowStarts_[row]; i < rowStarts_[row + 1] && runs_[i].x < right; ++i) {
            const Run& run = runs_[i];
            const int from = std::max(run.x, left);
            const int count = std::min(run.x + run.count, right) - from;
            if (count > 0) visit(from, std::span(&pixels_[run.start] + (from - run.x), count), run.opaque);
        }
    }

    Bitmap unpack(PixelRect part) const;

private:
    void addRow(std::span<const std::uint32_t> row);
    void addRun(std::span<const std::uint32_t> row, int from, int to, bool opaque);

    int w_ = 0;
    std::vector<std::uint32_t> rowStarts_{0}; // in `runs_`, and one more for the end
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace dunmarrow
