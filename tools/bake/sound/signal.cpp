/*
 * Holds the arithmetic on samples that the sounds are built from: mixing, envelopes, filters and
 * measurements. Low, high and band passes all run through one filter, whose frequency may follow a
 * curve. Treatments work on a copy and leave their source alone. Punch and loudness share one
 * ear-weighted measurement over short windows, and differ in how they sum up the windows.
 */
#include "sound/signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake::sound {
namespace {

using std::numbers::pi;

constexpr double kFlat = 0.7071; // the sharpness at which a filter has no resonant peak
// The tangent is costly, so the filter is retuned only this often, about every 0.4 milliseconds.
constexpr std::size_t kRetuneSamples = 16;

enum class Band { Low, Middle, High };

// A state-variable filter, which stays stable while its frequency sweeps.
Signal filtered(const Signal& in, Band band, const Curve& frequency, double sharpness) {
    Signal out(in.size());
    const double damping = 1 / sharpness;
    double slope = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (i % kRetuneSamples == 0) {
            // The tangent grows without bound towards half the sample rate, so the frequency is
            // capped at 0.45 of it, 19845 Hz.
            slope = std::tan(pi * std::min(frequency.at(in.progress(i)) / kSampleRate, 0.45));
            scale = 1 / (1 + slope * (slope + damping));
        }
        const double input = in[i] + 1e-15; // keeps a dying filter away from slow denormal numbers
        // Solves for the new output directly instead of using the previous sample's, which is what
        // keeps the sweeping filter stable. The two states must be updated after both outputs are
        // known.
        const double middle = scale * (bandState + slope * (input - lowState));
        const double low = lowState + slope * middle;
        bandState = 2 * middle - bandState;
        lowState = 2 * low - lowState;
        switch (band) {
        case Band::Low: out[i] = float(low); break;
        // The damping factor gives the centre frequency a gain of 1, whatever the sharpness.
        case Band::Middle: out[i] = float(damping * middle); break;
        case Band::High: out[i] = float(input - damping * middle - low); break;
        }
    }
    return out;
}

// The power of each window of a signal, weighted as the ear does: less bass, more presence.
std::vector<double> heardPowers(const Signal& signal, double windowSeconds) {
    Signal heard = signal.highPass(70);
    heard.add(signal.bandPass(3500, 0.5), 0, 0.6f);
    const std::size_t window = samplesIn(windowSeconds);
    std::vector<double> powers;
    // Windows overlap by half, so a burst split by one window's edge falls well inside another.
    // Short windows at the end are still divided by the full length, so a sound briefer than the
    // window measures quieter.
    for (std::size_t start = 0; start < heard.size(); start += window / 2) {
        const float* first = heard.data() + start;
        const float* last = heard.data() + std::min(start + window, heard.size());
        powers.push_back(std::inner_product(first, last, first, 0.0) / double(window));
    }
    return powers;
}

double decibelsOfPower(double power) {
    // The tiny addend makes silence -200 dB instead of minus infinity.
    return 10 * std::log10(power + 1e-20);
}

} // namespace

std::size_t samplesIn(double seconds) {
    return std::size_t(std::lround(seconds * kSampleRate));
}

float gainOf(double decibels) {
    // Decibels of amplitude: -20 gives 0.1, and -6 about 0.5.
    return float(std::pow(10, decibels / 20));
}

double Curve::at(double progress) const {
    // With points 0, 1 and 0.5, a progress of 0.75 is place 1.5, halfway between the last two,
    // giving 0.75. The min below keeps progress 1 from reading past the end. A curve needs at
    // least one point.
    const double place = std::clamp(progress, 0.0, 1.0) * double(points_.size() - 1);
    const auto before = std::size_t(place);
    return std::lerp(points_[before], points_[std::min(before + 1, points_.size() - 1)], place - double(before));
}

void Signal::add(const Signal& other, double start, float gain) {
    const std::size_t offset = samplesIn(start);
    resize(std::max(size(), offset + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i)
        samples_[offset + i] += gain * other[i];
}

Signal Signal::amplified(float gain) const {
    Signal out;
    out.add(*this, 0, gain);
    return out;
}

Signal Signal::shaped(const Curve& envelope) const {
    Signal out = *this;
    for (std::size_t i = 0; i < size(); ++i)
        out[i] *= float(envelope.at(progress(i)));
    return out;
}

Signal Signal::struck(double attack) const {
    // The exponential alone would stop at about 1% of full level; the linear factor takes the rest
    // down to silence, so the end does not click.
    constexpr double kDecay = 4.5;
    Signal out = *this;
    for (std::size_t i = 0; i < size(); ++i) {
        const double rise = std::min(1.0, double(i) / (attack * kSampleRate));
        out[i] *= float(rise * std::exp(-kDecay * progress(i)) * (1 - progress(i)));
    }
    return out;
}

Signal Signal::fluttered(const Curve& rate, double depth) const {
    Signal out = *this;
    double phase = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        // Summing the phase lets the rate change without a jump. The gain swings between 1 and 1 -
        // depth.
        phase += 2 * pi * rate.at(progress(i)) / kSampleRate;
        out[i] *= float(1 - depth * (1 - std::cos(phase)) / 2);
    }
    return out;
}

Signal Signal::driven(double drive) const {
    // Scaling to the peak first makes the effect independent of the incoming level. The result
    // peaks at tanh(drive), about 0.76 for a drive of 1. The signal must not be silent, as its
    // peak is the divisor.
    Signal out = amplified(float(drive) / peak());
    for (float& sample : out.samples_)
        sample = std::tanh(sample);
    return out;
}

Signal Signal::reversed() const {
    Signal out = *this;
    std::ranges::reverse(out.samples_);
    return out;
}

Signal Signal::lowPass(const Curve& cutoff) const {
    return filtered(*this, Band::Low, cutoff, kFlat);
}

Signal Signal::highPass(const Curve& cutoff) const {
    return filtered(*this, Band::High, cutoff, kFlat);
}

Signal Signal::bandPass(const Curve& centre, double sharpness) const {
    return filtered(*this, Band::Middle, centre, sharpness);
}

float Signal::peak() const {
    float peak = 0;
    for (float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::punch() const {
    return decibelsOfPower(std::ranges::max(heardPowers(*this, 0.08)));
}

double Signal::loudness() const {
    constexpr double kRest = 0.03; // of the greatest power
    std::vector<double> powers = heardPowers(*this, 0.4);
    // Drops windows more than about 15 dB below the loudest. The gate is fixed before erasing
    // begins, and the loudest window always stays, so the average has something to divide by.
    std::erase_if(powers, [gate = kRest * std::ranges::max(powers)](double power) { return power < gate; });
    return decibelsOfPower(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
}

void Stereo::add(const Signal& signal, double start, float gain, double pan) {
    // The squares of the two gains add up to 2 at any place, so a sound keeps its power as it
    // moves. In the middle both are 1; fully right they are 0 and 1.41.
    left.add(signal, start, gain * float(std::sqrt(1 - pan)));
    right.add(signal, start, gain * float(std::sqrt(1 + pan)));
}

Signal Stereo::middle() const {
    Signal sum = left.amplified(0.5f);
    sum.add(right, 0, 0.5f);
    return sum;
}

float Stereo::peak() const {
    return std::max(left.peak(), right.peak());
}

} // namespace bake::sound
