#pragma once

#include "engine/ports/audio.hpp"
#include "host/sdl.hpp"

#include <vector>

namespace dunmarrow {

class Resources;

// Sound through SDL2_mixer; silent when the machine has no audio device. A crowd of equal sounds is thinned
// out, and a limiter keeps whatever remains from clipping.
class Mixer final : public Audio {
public:
    explicit Mixer(Resources& resources);
    ~Mixer() override;

    Handle loadSound(std::string_view path) override;
    Handle loadStream(std::string_view path) override;
    void play(Handle sound) override;
    void playMusic(Handle stream) override;
    void stopMusic() override;

private:
    struct Clip;

    Handle load(std::string_view path, bool streamed);
    static void limit(void* mixer, Uint8* stream, int bytes);

    Resources& resources_;
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::vector<Clip> clips_;
    float gain_ = 1; // the audio thread's
};

} // namespace dunmarrow
