/*
 * Runs the renderer on an SDL software target whose pixels are a surface in memory, which can then
 * be read one by one or saved as PNG. Drawing ends with a flush, so both see the finished picture.
 */
#include "host/draw/offscreen.hpp"

#include "host/draw/renderer.hpp"
#include "host/sdl.hpp"

#include <SDL_image.h>

namespace dunmarrow {

namespace {

SdlSurface makeSurface(Size size) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.w), static_cast<int>(size.h), 32,
                                                      SDL_PIXELFORMAT_RGB888));
    if (!surface) throw SdlError("cannot make a picture of the screen");
    return surface;
}

} // namespace

struct Offscreen::Parts {
    Parts(Size size, Typesetter& typesetter)
        : surface(makeSurface(size)), target(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(target.get(), typesetter) {}

    // The order matters: each member is built on the one before it, and destruction runs in
    // reverse.
    SdlSurface surface;
    SdlRenderer target;
    Renderer renderer;
};

Offscreen::Offscreen(Size size, Typesetter& typesetter) : parts_(std::make_unique<Parts>(size, typesetter)) {}

Offscreen::~Offscreen() = default;

Size Offscreen::size() const {
    return {static_cast<double>(parts_->surface->w), static_cast<double>(parts_->surface->h)};
}

void Offscreen::draw(std::initializer_list<const Stage*> stages) {
    parts_->renderer.draw(stages);
    // SDL may queue its drawing commands, and the surface shows them only once they have run.
    SDL_RenderFlush(parts_->target.get());
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface& surface = *parts_->surface;
    // The pitch is in bytes and a pixel takes four, hence the division. x and y must lie within
    // the surface.
    const std::uint32_t value = static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
    return Color::fromBytes(value >> 16 & 255, value >> 8 & 255, value & 255);
}

void Offscreen::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

} // namespace dunmarrow
