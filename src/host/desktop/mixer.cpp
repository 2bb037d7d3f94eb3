/*
 * Plays sounds and music through SDL2_mixer. Loading appends a clip and returns its index as the
 * handle, and playing looks the clip up again. Without an audio device, or when a file cannot be
 * loaded, the clip stays empty and playing it does nothing, so callers need no special case. A
 * callback on the audio thread limits the finished mix and alone touches the gain once the device
 * is open.
 */
#include "host/desktop/mixer.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"

#include <SDL_mixer.h>

#include <cmath>
#include <span>

namespace dunmarrow {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kVoicesPerSound = 3;
constexpr Uint64 kShortestRepeat = 60; // ms: closer than this, two plays are heard as one that is too loud
constexpr float kCeiling = 0.95F;
constexpr float kRecovery = 1.0F / 16000; // of the way back to full volume, for each sample

} // namespace

// Holds either a sound or a stream, depending on how it was loaded, or neither when loading
// failed.
struct Mixer::Clip {
    SdlPointer<Mix_Chunk, Mix_FreeChunk> sound;
    SdlPointer<Mix_Music, Mix_FreeMusic> stream;
    Uint64 nextPlay = 0;
};

Mixer::Mixer(Resources& resources) : resources_(resources) {
    open_ = audio_.running() && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (!open_) {
        logLine("Mixer: playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(limit, this);
}

Mixer::~Mixer() {
    if (!open_) return;
    // The clips are freed while the mixer is still open. Left to the member's own destruction,
    // they would be freed after it had closed.
    clips_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

Audio::Handle Mixer::loadSound(std::string_view path) {
    return load(path, false);
}

Audio::Handle Mixer::loadStream(std::string_view path) {
    return load(path, true);
}

Audio::Handle Mixer::load(std::string_view path, bool streamed) {
    // Added before the file is looked for, so that a missing one gets a valid handle as well.
    Clip& clip = clips_.emplace_back();
    if (!resources_.exists(path)) {
        resources_.recordMissing(path);
    } else if (open_) {
        const std::string file = resources_.locate(path);
        if (streamed)
            clip.stream.reset(Mix_LoadMUS(file.c_str()));
        else
            clip.sound.reset(Mix_LoadWAV(file.c_str()));
        if (!clip.stream && !clip.sound) logLine("Mixer: {}: {}", path, SDL_GetError());
    }
    return static_cast<Handle>(clips_.size() - 1);
}

void Mixer::play(Handle sound) {
    Clip& clip = clips_.at(static_cast<std::size_t>(sound));
    const Uint64 now = SDL_GetTicks64();
    if (!clip.sound || now < clip.nextPlay) return;

    int sounding = 0;
    for (int voice = 0; voice < kVoices; ++voice)
        sounding += Mix_Playing(voice) && Mix_GetChunk(voice) == clip.sound.get();
    if (sounding >= kVoicesPerSound) return;
    // Set only after both checks: a play turned away does not delay the next. One accepted at 1000
    // ms blocks the sound until 1060.
    clip.nextPlay = now + kShortestRepeat;
    // Takes the first free voice; when all 24 are busy the sound is dropped.
    Mix_PlayChannel(-1, clip.sound.get(), 0);
}

void Mixer::playMusic(Handle stream) {
    stopMusic();
    if (const auto& music = clips_.at(static_cast<std::size_t>(stream)).stream) Mix_PlayMusic(music.get(), -1);
}

void Mixer::stopMusic() {
    if (open_) Mix_HaltMusic();
}

// Turns the whole mix down at once where it would clip, and slowly back up.
void Mixer::limit(void* mixer, Uint8* stream, int bytes) {
    float& gain = static_cast<Mixer*>(mixer)->gain_;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float))) {
        // Each sample closes 1/16000 of the gap to 1. Both stereo channels count, so about 63% of
        // the way back takes 8000 frames, or 0.18 seconds.
        gain += (1 - gain) * kRecovery;
        // At full gain a sample of 1.9 sets the gain to 0.5 and leaves as 0.95. Silence never gets
        // to the division.
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}

} // namespace dunmarrow
