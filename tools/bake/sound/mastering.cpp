#include "sound/mastering.hpp"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double kMusicLevel = -26;
constexpr double kCeiling = -3;
constexpr double kInaudible = -44; // against a sound's own peak
constexpr double kSubsonic = 35;

Stereo underCeiling(const Stereo& audio, double gain) {
    return audio.amplified(std::min(gainOf(gain), gainOf(kCeiling) / audio.peak()));
}

// Fades out where the sound can no longer be heard, so that it does not keep a voice of the mixer busy.
Stereo trimmed(Stereo audio) {
    const Signal middle = audio.middle();
    const float threshold = middle.peak() * gainOf(kInaudible);
    std::size_t length = middle.size();
    while (length > 1 && std::abs(middle[length - 1]) < threshold)
        --length;
    for (Signal* side : {&audio.left, &audio.right}) {
        side->resize(length);
        *side = side->shaped({1, 1, 1, 1, 1, 1, 1, 0});
    }
    return audio;
}

} // namespace

Stereo master(const Cue& cue) {
    const Signal dry = cue.make().highPass(kSubsonic);
    const Stereo heard = trimmed(heardIn(cue.room, {dry, dry}));
    return underCeiling(heard, cue.level - heard.middle().punch());
}

Stereo master(const Score& score) {
    const Stereo loop = perform(score);
    return underCeiling(loop, kMusicLevel - loop.middle().loudness());
}

} // namespace bake::sound
