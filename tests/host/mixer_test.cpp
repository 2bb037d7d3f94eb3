/*
 * Checks the mixer by its output: one test records music under a burst of hits and measures the
 * loudness, the other plays with no audio device at all. SDL reads the driver's name from the
 * environment when audio opens, so each test sets it before making its mixer.
 */
#include "engine/files.hpp"
#include "host/desktop/mixer.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace dunmarrow {
namespace {

// SDL's disk driver writes what would have gone to the loudspeakers: 44100 stereo floats a second.
TEST(Mixer, FiftyHitsInOneFrameNeitherClipNorCutOffTheMusic) {
    constexpr std::size_t second = 2 * 44100;
    const TempFolder folder;
    const auto output = folder.path() / "output.raw";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // The driver waits 5 milliseconds after each buffer rather than the time it would take to
    // play.
    SDL_setenv("SDL_DISKAUDIODELAY", "5", 1);
    {
        Resources resources(DUNMARROW_ASSETS);
        Mixer mixer(resources);
        std::vector<Audio::Handle> hits;
        for (const char* name : {"hit_1", "hit_2", "crit_1", "crit_2", "unit_hit_1_unit", "unit_hit_2_unit",
                                 "unit_hit_1_bld", "unit_hit_2_bld", "death_1", "death_2"})
            hits.push_back(mixer.loadSound(std::string("sounds/") + name + ".mp3"));
        mixer.playMusic(mixer.loadStream("sounds/music_game1.mp3"));
        ASSERT_TRUE(resources.missing().empty());

        const auto start = std::filesystem::file_size(output);
        // Ten sounds, so each is started five times.
        for (std::size_t i = 0; i < 50; ++i)
            mixer.play(hits[i % hits.size()]);
        // Waits for four more seconds of sound, 4 * 88200 floats of 4 bytes. The mixer is then
        // destroyed with this block, before the file is read.
        while (std::filesystem::file_size(output) < start + 4 * second * sizeof(float))
            SDL_Delay(10);
    }

    const std::string bytes = folder.read("output.raw");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto peak = [&](std::size_t from) {
        // Compares sizes without their sign, since a trough of -0.9 is louder than a crest of 0.5.
        return std::abs(*std::max_element(samples.begin() + static_cast<long>(from), samples.end(),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); }));
    };
    EXPECT_GT(peak(0), 0.5);
    // Samples cut off at full scale would reach 1.
    EXPECT_LT(peak(0), 0.99);
    // Looks at the last second alone, some three seconds after the hits.
    EXPECT_GT(peak(samples.size() - second), 0.02) << "the music has stopped";
}

TEST(Mixer, WithoutADeviceIsSilent) {
    // No driver has this name, so no device opens; loading and playing must still go through.
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    Resources resources(DUNMARROW_ASSETS);
    Mixer mixer(resources);
    mixer.play(mixer.loadSound("sounds/gold.mp3"));
    mixer.playMusic(mixer.loadStream("sounds/music_main1.mp3"));
    EXPECT_TRUE(resources.missing().empty());
}

} // namespace
} // namespace dunmarrow
