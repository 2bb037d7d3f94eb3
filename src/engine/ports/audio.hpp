#pragma once

#include <string_view>

namespace dunmarrow {

// Plays files of the resources: any number of sounds, and one piece of music at a time.
class Audio {
public:
    virtual ~Audio() = default;

    enum class Handle : int {};

    // A file that is not there is recorded as missing, and its handle plays nothing.
    virtual Handle loadSound(std::string_view path) = 0;
    virtual Handle loadStream(std::string_view path) = 0;

    virtual void play(Handle sound) = 0;

    // Loops a stream from its beginning, in place of the one that is playing.
    virtual void playMusic(Handle stream) = 0;
    virtual void stopMusic() = 0;
};

} // namespace dunmarrow
