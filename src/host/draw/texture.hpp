#pragma once

#include "host/draw/packed_bitmap.hpp"
#include "host/sdl.hpp"

namespace dunmarrow {

// A bitmap handed to an SDL renderer. It holds no texture when the renderer refused it.
struct Texture {
    Texture(SDL_Renderer* renderer, const PackedBitmap& bitmap) : w(bitmap.whole().w), h(bitmap.whole().h) {
        handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
        if (handle) SDL_UpdateTexture(handle.get(), nullptr, bitmap.unpack(bitmap.whole()).pixels.data(), w * 4);
    }

    std::size_t bytes() const { return static_cast<std::size_t>(w) * h * 4; }

    SdlTexture handle;
    int w;
    int h;
};

} // namespace dunmarrow
