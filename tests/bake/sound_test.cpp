/*
 * Decodes the shipped sounds and music and measures them, so that a file that is silent, too loud,
 * slow to start or badly cut is caught without listening. The mixer is opened on a dummy device
 * and converts each file to one known format. The helpers then work on plain spans of samples,
 * giving average level, levels over sliding windows and peak. The tests compare these with fixed
 * limits, and the music also with the softest sound.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace dunmarrow {
namespace {

constexpr int kRate = 44100;
// Left and right samples alternate, so a second is 88200 of them. Fractions of this constant give
// the shorter windows below.
constexpr std::size_t kSecond = 2 * kRate; // samples of both channels
constexpr double kFullScale = 32768;

using Samples = std::span<const Sint16>;

const std::vector<std::string> kMusic{"music_main1", "music_main2", "music_game1", "music_game2"};
const std::vector<std::string> kSounds{"map_win",
                                       "map_lost",
                                       "select_mission",
                                       "unit_levelup",
                                       "unit_potion_drink",
                                       "gold",
                                       "building_completed",
                                       "building_starts",
                                       "mage_unit_ready",
                                       "physic_unit_ready",
                                       "open_chest",
                                       "click_approve",
                                       "spell_default",
                                       "spell_bless",
                                       "spell_curse",
                                       "spell_heal",
                                       "spell_lightning",
                                       "spell_meteor",
                                       "spell_plague",
                                       "spell_revive",
                                       "spell_sheal",
                                       "spell_storm",
                                       "spell_morph",
                                       "unit_hit_1_bld",
                                       "unit_hit_1_unit",
                                       "unit_hit_2_bld",
                                       "unit_hit_2_unit",
                                       "death_giant_rat",
                                       "death_skelet",
                                       "death_zombe",
                                       "death_spider",
                                       "death_vampire",
                                       "death_garpy",
                                       "death_goblin_any",
                                       "death_minotaur",
                                       "death_trol",
                                       "crit_1",
                                       "crit_2",
                                       "death_1",
                                       "death_2",
                                       "hit_1",
                                       "hit_2",
                                       "bow_1",
                                       "bow_2",
                                       "bow_3",
                                       "bow_4",
                                       "bow_5",
                                       "staff_1",
                                       "staff_2",
                                       "staff_3",
                                       "taxed_1",
                                       "taxed_2",
                                       "enraged_in",
                                       "enraged_out",
                                       "click_deny",
                                       "tooltip_or_message"};

// In decibels of full scale.
double level(Samples samples) {
    // The sum is kept in a double because the squares of a long track would overflow an integer. A
    // steady value of 3276.8, a tenth of full scale, would give -20. Pure silence gives minus
    // infinity, and the span must not be empty.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / double(samples.size()) / (kFullScale * kFullScale));
}

// Windows overlap by half, so a short burst on the border of one lies well inside the next. A
// remainder too short for a window is not measured, and samples shorter than one window give an
// empty list.
std::vector<double> levels(Samples samples, std::size_t window) {
    std::vector<double> found;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2)
        found.push_back(level(samples.subspan(start, window)));
    return found;
}

double loudestInstant(Samples samples) {
    // The window is 4410 samples, or 50 milliseconds. There must be at least that many, since the
    // maximum of an empty list is undefined.
    return std::ranges::max(levels(samples, kSecond / 20));
}

double peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating happens in int, so the lowest value, -32768, becomes 32768 without overflow and
    // counts as exactly 1.
    return std::max<int>(-lowest, highest) / kFullScale;
}

class BakedSound : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver lets the tests run on a machine without a sound card. It has to be
        // chosen before the device is opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The final 0 forbids the device to change the format, so the mixer converts to exactly
        // the rate, sample type and two channels that the helpers assume.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 512, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // This needs the open device, because loading converts to its format.
    static std::vector<Sint16> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((DUNMARROW_ASSETS "/sounds/" + name + ".mp3").c_str());
        if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        // The length is in bytes, hence the division. The samples are copied so that the chunk can
        // be freed before returning.
        std::vector<Sint16> samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(BakedSound, EverySoundIsPromptAudibleUnclippedAndEndsQuietly) {
    for (const std::string& name : kSounds) {
        SCOPED_TRACE(name);
        const auto samples = decode(name);
        // More than a tenth of a second is required before anything is measured: the windows and
        // the first and last parts taken below must fit. A shorter file ends the test here.
        ASSERT_GT(samples.size(), kSecond / 10);
        EXPECT_GT(loudestInstant(samples), -30);
        EXPECT_LT(peak(samples), 0.9);
        // The first tenth of a second must already be audible, or the sound would lag behind its
        // event.
        EXPECT_GT(level(Samples(samples).first(kSecond / 10)), -50);
        // The last 10 milliseconds have to be nearly silent, because a sound cut off at full
        // strength ends in a click.
        EXPECT_LT(level(Samples(samples).last(kSecond / 100)), -55);
    }
}

TEST_F(BakedSound, MusicIsLongUnclippedSeamlessAndBelowEverySound) {
    // Full scale is 0 decibels and no level lies above it, so the first sound measured replaces
    // this start value unless it is at full scale itself.
    double softestSound = 0;
    for (const std::string& name : kSounds)
        softestSound = std::min(softestSound, loudestInstant(decode(name)));
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        const auto samples = decode(name);
        ASSERT_GE(samples.size(), 60 * kSecond);
        EXPECT_LT(peak(samples), 0.9);
        // The average of the whole track is set against the loudest 50 milliseconds of the softest
        // sound, so that even this one stands out.
        EXPECT_LT(level(samples), softestSound);
        // The quietest one-second window is what counts here; a pause inside the track would
        // hardly move the average.
        EXPECT_GT(std::ranges::min(levels(samples, kSecond)), -45) << "it falls silent";
        // When the track repeats, its end runs straight into its beginning. Both outer 5
        // milliseconds, 441 samples each, must therefore carry sound.
        EXPECT_GT(level(Samples(samples).first(kSecond / 200)), -50) << "a gap before the loop";
        EXPECT_GT(level(Samples(samples).last(kSecond / 200)), -50) << "a gap after the loop";
    }
}

} // namespace
} // namespace dunmarrow
