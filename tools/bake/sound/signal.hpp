#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;

std::size_t samplesIn(double seconds);
float gainOf(double decibels);

// A value that changes over the life of a signal: straight lines through evenly spaced points.
class Curve {
public:
    Curve(double constant) : points_{constant} {}
    Curve(std::initializer_list<double> points) : points_(points) {}

    // The value at a progress from 0 to 1.
    double at(double progress) const;

private:
    std::vector<double> points_;
};

// One channel of audio. Treatments return a new signal, so that a sound reads as a chain from its
// source to its envelope. Times are seconds, frequencies hertz, levels decibels of full scale.
class Signal {
public:
    Signal() = default;
    explicit Signal(std::size_t samples) : samples_(samples) {}

    std::size_t size() const { return samples_.size(); }
    float* data() { return samples_.data(); }
    const float* data() const { return samples_.data(); }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    double progress(std::size_t i) const { return double(i) / double(size()); }

    // Mixes another signal in, growing to hold it.
    void add(const Signal& other, double start = 0, float gain = 1);
    void resize(std::size_t samples) { samples_.resize(samples); }

    Signal amplified(float gain) const;
    Signal shaped(const Curve& envelope) const;
    // Rises over the attack, then dies away to silence at its end.
    Signal struck(double attack = 0.002) const;
    Signal fluttered(const Curve& rate, double depth) const;
    // Saturates; a drive of 1 is gentle, 5 is harsh.
    Signal driven(double drive) const;
    Signal reversed() const;
    Signal lowPass(const Curve& cutoff) const;
    Signal highPass(const Curve& cutoff) const;
    Signal bandPass(const Curve& centre, double sharpness) const;

    float peak() const;
    // How loud the loudest instant seems to the ear: the measure for a short sound.
    double punch() const;
    // How loud the signal seems while it sounds, its rests left out: the measure for music.
    double loudness() const;

private:
    std::vector<float> samples_;
};

struct Stereo {
    Signal left, right;

    // Mixes a signal in at a place from -1 (left) to 1 (right).
    void add(const Signal& signal, double start, float gain, double pan);
    Signal middle() const;
    Stereo amplified(float gain) const { return {left.amplified(gain), right.amplified(gain)}; }
    float peak() const;
};

} // namespace bake::sound
