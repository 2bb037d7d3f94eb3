/*
 * Builds sounds from sine waves and seeded noise. Ringing, plucked and bubbling sounds start from
 * sines, while blows, whooshes and rumbles use filtered noise, alone or with a sine. Grains of
 * these are strewn in time for coins, rubble and the like, and layers are balanced by measured
 * punch. Cries send a pulsing buzz with breath through the resonances of a mouth. Dice are seeded
 * from constants or from the arguments, so the same call gives the same sound.
 */
#include "sound/synthesis.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestOvertone = 11000;

// Ratios to the lowest tone, in rising order, as ring() stops at the first that is too high.
// Coin's first two lie so close that they beat: at 2100 Hz they are 25 Hz apart.
std::array<double, 5> overtonesOf(Material material) {
    switch (material) {
    case Material::Wood: return {1, 1.58, 2.57, 3.9, 5.1};
    case Material::Bone: return {1, 2.1, 3.05, 4.7, 6.2};
    case Material::Steel: return {1, 1.47, 2.09, 2.76, 4.07};
    case Material::Coin: return {1, 1.012, 1.73, 2.33, 3.9};
    case Material::Glass: break;
    }
    return {1, 2, 3.01, 4.2, 5.4};
}

// The buzz of vocal folds. No two of its pulses are quite alike, and a growl weakens every other one.
Signal buzz(const Cry& cry) {
    constexpr double kBrightest = 5000;
    Signal out(samplesIn(cry.seconds));
    Dice dice(unsigned(out.size()));
    double phase = 0, waver = 1, strength = 1;
    bool weak = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double pitch = cry.pitch.at(out.progress(i));
        phase += pitch * waver / kSampleRate;
        // The chances are drawn once per pulse, as the phase wraps and all harmonics are near
        // zero, so a change of strength makes no click.
        if (phase >= 1) {
            phase -= 1;
            weak = !weak;
            waver = 1 + dice.between(-1, 1) * (0.008 + 0.07 * cry.growl);
            // At full growl, weak pulses keep 0.1 to 0.6 of their strength and the others 0.7 to
            // 1; at none, all stay at 1.
            strength = 1 - cry.growl * (weak ? dice.between(0.4, 0.9) : dice.between(0, 0.3));
        }
        double sum = 0;
        // Harmonics at 1/n make a sawtooth. Stopping below the limit saves work and avoids
        // aliasing; the pitch must stay above zero for the loop to end.
        for (int harmonic = 1; harmonic * pitch < kBrightest; ++harmonic)
            sum += std::sin(kTurn * phase * harmonic) / harmonic;
        out[i] = float(sum * strength);
    }
    return out;
}

} // namespace

Signal layered(std::initializer_list<Layer> layers) {
    Signal sum;
    // A layer that measures -12 dB and asks for -4 is raised by 8.
    for (const Layer& layer : layers)
        sum.add(layer.signal, layer.start, gainOf(layer.level - layer.signal.punch()));
    return sum;
}

Signal scattered(int count, double seconds, double lowPitch, double highPitch,
                 const std::function<Signal(double)>& grain) {
    Dice dice(unsigned(count + lowPitch));
    Signal sum;
    for (int i = 0; i < count; ++i) {
        // The first grain starts at once. The others stray within their own slots and never change
        // order: of ten, grain 3 falls between 0.26 and 0.34.
        const double place = i == 0 ? 0 : (i + dice.between(-0.4, 0.4)) / count;
        const double gain = dice.between(0.6, 1) * (1 - 0.8 * place);
        // The power crowds grains towards the start: a place of 0.5 comes at about 0.41 of the
        // time. The last grain may ring on beyond the span.
        sum.add(grain(dice.between(lowPitch, highPitch)), seconds * std::pow(place, 1.3), float(gain));
    }
    return sum;
}

Signal sine(double seconds, const Curve& pitch) {
    Signal out(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = float(std::sin(phase));
        // Adding up the phase keeps the wave unbroken while the pitch glides.
        phase += kTurn * pitch.at(out.progress(i)) / kSampleRate;
    }
    return out;
}

Signal noise(double seconds) {
    Signal out(samplesIn(seconds));
    // Seeded by length, so two noises of equal length are identical, sample for sample.
    Dice dice(unsigned(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = float(dice.between(-1, 1));
    return out;
}

Signal ring(Material material, double pitch, double seconds) {
    Signal sum;
    float strength = 1;
    for (double ratio : overtonesOf(material)) {
        if (pitch * ratio > kHighestOvertone) break;
        // Higher overtones die sooner: one at four times the pitch lasts half as long.
        sum.add(sine(seconds / std::sqrt(ratio), pitch * ratio).struck(0.0007), 0, strength);
        strength *= material == Material::Glass ? 0.3f : 0.66f;
    }
    return sum;
}

Signal pluck(double pitch, double seconds) {
    Signal sum;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
        const double rest = pitch * harmonic;
        // Each harmonic starts 12% sharp, about two semitones, and settles to its rest pitch by
        // half its length, as a string does when its tension eases.
        const Curve slackening{rest * 1.12, rest * 1.02, rest, rest, rest};
        sum.add(sine(seconds / std::sqrt(harmonic), slackening).struck(0.001), 0, 1.f / float(harmonic));
    }
    return sum;
}

Signal thud(double pitch, double seconds) {
    // Saturating after the envelope flattens the loud onset and leaves the fading tail nearly
    // pure.
    return layered({{sine(seconds, {pitch * 1.9, pitch * 1.1, pitch, pitch * 0.85, pitch * 0.75}).struck().driven(1.6)},
                    {noise(seconds * 0.7).lowPass({pitch * 9, pitch * 3, pitch * 2}).struck(), -4}});
}

Signal snap(double pitch, double seconds) {
    return noise(seconds).bandPass({pitch, pitch * 0.6}, 1.1).lowPass(pitch * 2.5).struck(0.001);
}

Signal whoosh(double seconds, const Curve& pitch, double sharpness) {
    return noise(seconds).bandPass(pitch, sharpness).lowPass(5000).shaped({0, 0.45, 1, 0.7, 0.3, 0.1, 0});
}

Signal rumble(double seconds, const Curve& cutoff) {
    // The second low pass removes the overtones that the saturation has added.
    return noise(seconds).lowPass(cutoff).driven(2.5).lowPass(cutoff).fluttered({11, 5, 8, 3}, 0.45).struck(0.015);
}

Signal bubble(double pitch) {
    return sine(0.03 + 30 / pitch, {pitch, pitch * 1.35, pitch * 2.1}).struck(0.005);
}

Signal creak(double seconds, const Curve& rate) {
    Signal slips;
    Dice dice(1);
    // Each slip waits one period of the current rate, give or take 10%: at a rate of 20, between
    // 45 and 55 milliseconds.
    for (double time = 0; time < seconds; time += dice.between(0.9, 1.1) / rate.at(time / seconds))
        slips.add(ring(Material::Wood, 520 + 180 * time / seconds, 0.025), time, float(dice.between(0.6, 1)));
    return slips.shaped({0.2, 1, 0.8, 1, 0});
}

Signal coins(int count, double seconds) {
    return scattered(count, seconds, 2100, 3400, [](double pitch) { return ring(Material::Coin, pitch, 0.2); });
}

Signal rubble(int count, double seconds) {
    // Lower pieces last longer: 0.14 seconds at 500 Hz, 0.03 at 2200.
    return scattered(count, seconds, 500, 2200, [](double pitch) { return snap(pitch, 70 / pitch); });
}

Signal sparkle(int count, double seconds) {
    return scattered(count, seconds, 2400, 5200, [](double pitch) { return ring(Material::Glass, pitch, 0.3); });
}

Signal crackle(int count, double seconds) {
    return scattered(count, seconds, 1500, 4500, [](double pitch) { return snap(pitch, 30 / pitch); });
}

Signal voice(const Cry& cry) {
    Signal source = buzz(cry);
    source.add(noise(cry.seconds), 0, float(2 * cry.breath));
    // A larger throat lowers the resonances but not the pitch: at size 2, a resonance of 760 Hz
    // moves to 380. Each glides from the first vowel to the last over the cry.
    const auto resonance = [&](double from, double to, double sharpness) {
        return source.bandPass({from / cry.size, to / cry.size}, sharpness);
    };
    // Layering resets each band to a fixed level, so the vowel stays clear whichever harmonics
    // happen to fall on its resonances.
    return layered({{resonance(cry.from.first, cry.to.first, 5)},
                    {resonance(cry.from.second, cry.to.second, 8), -4},
                    {resonance(2650, 2500, 10), -13},
                    {source.lowPass(300 / cry.size), -9}})
        .lowPass(4500)
        .shaped({0, 1, 1, 0.9, 0.8, 0.65, 0.45, 0.2, 0});
}

} // namespace bake::sound
