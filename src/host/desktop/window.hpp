#pragma once

#include "engine/basics.hpp"
#include "host/sdl.hpp"

#include <filesystem>

namespace dunmarrow {

// The game's resizable window with its SDL renderer: the graphics card's where there is one, else the processor's.
class Window {
public:
    // Throws when there is no display.
    explicit Window(const std::filesystem::path& icon);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    Size size() const;
    double pixelsPerUnit() const;

private:
    bool open(Uint32 rendererFlags);
    bool cardIsEmulated() const;

    SdlSubsystem video_{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
    SdlRenderer renderer_;
};

} // namespace dunmarrow
