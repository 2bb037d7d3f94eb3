#pragma once

#include "sound/signal.hpp"

#include <memory>
#include <string_view>

namespace bake::sound {

// Instruments of the sound bank, by their General MIDI program.
enum class Instrument {
    Celesta = 8,
    Marimba = 12,
    Bells = 14,
    Lute = 24,
    Fiddle = 40,
    Cello = 42,
    TremoloStrings = 44,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    Trumpet = 56,
    Trombone = 57,
    Horns = 60,
    Oboe = 68,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    Recorder = 74,
    Taiko = 116,
    Percussion = 128, // not a program: the orchestra's drum kit
};

// A note as it is played: in seconds, and with a MIDI velocity.
struct Stroke {
    int key, velocity;
    double start, seconds;
};

// Plays the sound bank through FluidSynth, dry and one instrument at a time. The bank is compressed, so an
// instrument is unpacked only when it first plays, and then kept as long as the orchestra.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    // The strokes, and the ringing after the last of them.
    Signal play(Instrument instrument, const std::vector<Stroke>& strokes);
    // A few written notes, each step lasting so many seconds.
    Signal phrase(Instrument instrument, double step, std::string_view notes);

private:
    int channelOf(Instrument instrument);

    struct Synth;
    std::unique_ptr<Synth> synth_;
    std::vector<Instrument> seated_;
};

} // namespace bake::sound
