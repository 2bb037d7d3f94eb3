#include "sound/score.hpp"

#include "sound/notation.hpp"
#include "sound/synthesis.hpp"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr double kVelocity = 78, kStress = 20, kDownbeat = 7, kBeat = 3, kUnevenness = 3;
constexpr double kVelocityPerSemitone = 0.5; // a player leans into the high notes of a line
constexpr double kLatestEntry = 0.008;

double stepSeconds(const Score& score) {
    return 60 / (score.beatsPerMinute * score.stepsPerBeat);
}

int stepsPerBar(const Score& score) {
    return score.stepsPerBeat * score.beatsPerBar;
}

// Bows and voices take a moment to speak. The other instruments wait for them, so that all are heard on the beat.
double waitOf(Instrument instrument) {
    using enum Instrument;
    for (Instrument slow : {Fiddle, Cello, Strings, SlowStrings, Pizzicato, Choir})
        if (instrument == slow) return 0;
    return 0.035;
}

// Turns written notes into played ones, with the pulse of the metre and a little human unevenness.
std::vector<Stroke> interpret(const Score& score, const Line& line, const Harmony& harmony, Dice& dice) {
    const auto notes = readLine(line.notes, harmony, stepsPerBar(score), readPitch(line.player.floor));
    std::vector<Stroke> strokes;
    for (const Note& note : notes) {
        double velocity = kVelocity + kStress * note.stress + dice.between(-kUnevenness, kUnevenness);
        velocity += kVelocityPerSemitone * std::clamp(note.key - notes.front().key, -12, 12);
        if (note.start % stepsPerBar(score) == 0) velocity += kDownbeat;
        if (note.start % score.stepsPerBeat == 0) velocity += kBeat;
        const double wait = waitOf(line.player.instrument) + dice.between(0, kLatestEntry);
        strokes.push_back({note.key + 12 * line.octave, int(velocity), note.start * stepSeconds(score) + wait,
                           note.length * stepSeconds(score) * line.player.hold});
    }
    return strokes;
}

Signal wrapped(const Signal& signal, std::size_t length) {
    Signal loop(length);
    for (std::size_t i = 0; i < signal.size(); ++i)
        loop[i % length] += signal[i];
    return loop;
}

} // namespace

Stereo perform(const Score& score) {
    Orchestra orchestra;
    Dice dice(1);
    Stereo stage;
    double time = 0;
    for (const Section& section : score.sections) {
        const Harmony harmony = readHarmony(section.harmony, stepsPerBar(score));
        for (const Line& line : section.lines) {
            const Signal played = orchestra.play(line.player.instrument, interpret(score, line, harmony, dice));
            stage.add(played, time, gainOf(section.level + line.level - played.loudness()), line.player.pan);
        }
        time += double(harmony.size()) * stepSeconds(score);
    }
    const Stereo heard = heardIn(score.room, stage);
    return {wrapped(heard.left, samplesIn(time)), wrapped(heard.right, samplesIn(time))};
}

} // namespace bake::sound
