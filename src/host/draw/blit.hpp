#pragma once

#include "host/draw/canvas.hpp"

namespace dunmarrow {

// Lays rows of pixels over others, four at a time, through one tint and blend mode.
class Blitter {
public:
    Blitter(Color tint, Blend blend);

    // Whether an opaque pixel comes out as it went in.
    bool isPlain() const { return plain_; }

    void row(const std::uint32_t* from, std::uint32_t* onto, int count) const;

private:
    // Each factor is in 256ths.
    std::uint32_t redAndBlue_;
    std::uint32_t alphaAndGreen_;
    bool plain_;
};

} // namespace dunmarrow
