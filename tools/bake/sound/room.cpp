/*
 * Adds a room's echoes to a dry stereo sound. The two channels are mixed to one, cut to the middle
 * of the spectrum, blurred, and sent round a network of delays that gives a separate echo for each
 * side. Each side is then scaled against the source and mixed over the untouched dry sound.
 */
#include "sound/room.hpp"

#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace bake::sound {
namespace {

constexpr std::array<std::size_t, 8> kPathLengths{1087, 1283, 1511, 1777, 2053, 2399, 2729, 3163}; // samples, prime
constexpr float kWallBrightness = 0.6f;

// Blurs every click into a burst, without colouring the sound.
Signal diffused(Signal signal) {
    // A chain of all-pass filters: the negative direct share balances the feedback, so all
    // frequencies keep their strength and only their timing is smeared.
    constexpr float kFeedback = 0.62f;
    for (std::size_t delay : {139, 223, 379, 557}) {
        Signal out(signal.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -kFeedback * signal[i] + (i < delay ? 0 : signal[i - delay] + kFeedback * out[i - delay]);
        signal = std::move(out);
    }
    return signal;
}

// A way from wall to wall: a delay that dulls and weakens what passes through it.
struct Path {
    Signal air;
    float gain = 0;
    float arriving = 0;
    std::size_t place = 0;

    // Call this before send() for each sample: it reads the oldest sample, which send() then
    // overwrites.
    float receive() {
        arriving += kWallBrightness * (gain * air[place] - arriving);
        return arriving;
    }
    void send(float sample) {
        air[place] = sample;
        if (++place == air.size()) place = 0;
    }
};

// A feedback delay network: each path feeds all the others.
Stereo echoes(const Signal& source, double seconds) {
    std::vector<Path> paths;
    // Longer paths lose more per pass, so all fade by 60 dB in the same time. In a 1.5 second
    // room, 1087 samples cost about 1 dB.
    for (std::size_t length : kPathLengths)
        paths.push_back({Signal(length), gainOf(-60.0 * double(length) / (seconds * kSampleRate))});
    Stereo out{Signal(source.size()), Signal(source.size())};
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Taking twice the average from every path preserves the total energy, so only the paths'
        // own losses make the echoes fade. All must be received before any is sent.
        float shared = 0;
        for (Path& path : paths)
            shared += path.receive() * 2 / float(paths.size());
        for (std::size_t p = 0; p < paths.size(); ++p) {
            const float arriving = paths[(p + 3) % paths.size()].arriving;
            paths[p].send(arriving - shared + (p % 3 ? source[i] : -source[i]));
            (p % 2 ? out.left : out.right)[i] += p & 2 ? arriving : -arriving;
        }
    }
    return out;
}

double energyOf(const Signal& signal) {
    return std::inner_product(signal.data(), signal.data() + signal.size(), signal.data(), 0.0);
}

} // namespace

Stereo heardIn(const Room& room, const Stereo& dry) {
    Signal source = dry.middle();
    source.resize(source.size() + samplesIn(room.seconds));
    source = diffused(source.highPass(160).lowPass(6500));
    const Stereo wet = echoes(source, room.seconds);
    // Scales by energy, so the level holds whatever gain the network has.
    const auto matched = [&](const Signal& side) {
        return gainOf(room.level) * float(std::sqrt(energyOf(source) / energyOf(side)));
    };
    Stereo out = dry;
    out.left.add(wet.left, 0, matched(wet.left));
    out.right.add(wet.right, 0, matched(wet.right));
    return out;
}

} // namespace bake::sound
