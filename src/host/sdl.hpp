#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace dunmarrow {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

// Owns an object that an SDL library made.
template <class T, auto destroy>
using SdlPointer = std::unique_ptr<T, SdlDeleter<destroy>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;
using SdlRenderer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

// Something the machine would not do, with SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps parts of SDL running for as long as it lives, if they could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (running_) SDL_QuitSubSystem(flags_);
    }

    bool running() const { return running_; }

private:
    Uint32 flags_;
    bool running_;
};

} // namespace dunmarrow
