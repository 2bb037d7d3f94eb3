#pragma once

#include "host/draw/packed_bitmap.hpp"

#include <memory>

struct SDL_Renderer;

namespace dunmarrow {

// A bitmap with a number that no other bitmap of the run has, by which a canvas knows it again.
struct Source {
    int id = 0;
    PackedBitmap bitmap;

    std::size_t bytes() const { return bitmap.bytes(); }
};

// One part of a bitmap, on its way to the screen.
struct Quad {
    const Source& source;
    PixelRect part;
    Transform toScreen; // from the part's own pixels
    Color tint;
    Blend blend;
};

// Where quads are drawn. The two kinds suit a graphics card and the processor.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Starts from black.
    virtual void beginFrame(int w, int h) = 0;
    virtual void draw(const Quad& quad) = 0;
    virtual void fill(const Bounds& box, Color color, Blend blend) = 0;
    virtual void endFrame() = 0;
    virtual std::size_t textureBytes() const = 0;
};

// Sends each run of quads from one texture to the card in a single call.
std::unique_ptr<Canvas> makeGpuCanvas(SDL_Renderer* renderer);

// Keeps each quad at the size and angle it was last drawn, so that a frame is nothing but plain copies.
std::unique_ptr<Canvas> makeSoftwareCanvas(SDL_Renderer* renderer);

inline std::uint8_t channelByte(double channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0) * 255 + 0.5 : 0);
}

} // namespace dunmarrow
