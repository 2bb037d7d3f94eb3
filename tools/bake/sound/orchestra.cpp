/*
 * Renders strokes to audio with a FluidSynth synthesiser and a sound bank. phrase turns written
 * notes into strokes; play seats the instrument on a channel, sorts the key presses and releases
 * by time, and has the synthesiser fill the buffer up to each event before sending it. The
 * synthesiser and its seats outlast a call, so play silences its channel before it returns.
 */
#include "sound/orchestra.hpp"

#include "sound/notation.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr int kChannels = 32;
constexpr int kDrumBank = 128, kOrchestraKit = 48;
constexpr double kRingingSeconds = 1.5;

// A key going down, or with no velocity coming up.
struct KeyEvent {
    // The order of the members is the order of sorting: on the same sample a release, with
    // velocity 0, comes before a new stroke of that key, which it would otherwise silence at once.
    std::size_t sample;
    int velocity, key;
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> eventsOf(const std::vector<Stroke>& strokes) {
    std::vector<KeyEvent> events;
    for (const Stroke& stroke : strokes) {
        // A key struck at 0 s for 1 s and again at 0.5 s is released at 0.5 s.
        double end = stroke.start + stroke.seconds;
        for (const Stroke& other : strokes) // a late release would cut the key's next note short
            if (other.key == stroke.key && other.start > stroke.start) end = std::min(end, other.start);
        events.push_back({samplesIn(stroke.start), stroke.velocity, stroke.key});
        events.push_back({samplesIn(end), 0, stroke.key});
    }
    std::ranges::sort(events);
    return events;
}

// Harps, bells and drums are left to ring: no hand damps them at the end of a written note.
double sustainOf(Instrument instrument) {
    using enum Instrument;
    for (Instrument ringing : {Celesta, Bells, Harp, Timpani, Taiko, Percussion})
        if (instrument == ringing) return 0.5;
    return 0;
}

} // namespace

struct Orchestra::Synth {
    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
    // Keeps this value if no synthesiser could be made, so one test in the constructor covers both
    // failures.
    int bank = FLUID_FAILED;
};

Orchestra::Orchestra() : synth_(std::make_unique<Synth>()) {
    static std::mutex sharedTables; // FluidSynth fills global tables while it sets a synthesiser up
    const std::scoped_lock lock(sharedTables);
    // An empty list, as the sound goes to memory and needs no audio driver.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    synth_->settings.reset(new_fluid_settings());
    fluid_settings_t* settings = synth_->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", kChannels);
    // Samples are loaded when an instrument is selected, not all of them with the bank.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active"})
        fluid_settings_setint(settings, off, 0);
    synth_->fluid.reset(new_fluid_synth(settings));
    if (synth_->fluid) synth_->bank = fluid_synth_sfload(synth_->fluid.get(), DUNMARROW_SOUND_BANK, 0);
    if (synth_->bank == FLUID_FAILED) throw std::runtime_error("cannot load the sound bank " DUNMARROW_SOUND_BANK);
}

Orchestra::~Orchestra() = default;

int Orchestra::channelOf(Instrument instrument) {
    // The place in seated_ is the channel number. An instrument is added only once its selection
    // has succeeded, so a failure takes no seat.
    const int channel = int(std::ranges::find(seated_, instrument) - seated_.begin());
    if (channel < int(seated_.size())) return channel;
    const bool drums = instrument == Instrument::Percussion;
    if (fluid_synth_program_select(synth_->fluid.get(), channel, synth_->bank, drums ? kDrumBank : 0,
                                   drums ? kOrchestraKit : int(instrument)) == FLUID_FAILED)
        throw std::runtime_error("cannot seat instrument " + std::to_string(int(instrument)));
    seated_.push_back(instrument);
    return channel;
}

Signal Orchestra::play(Instrument instrument, const std::vector<Stroke>& strokes) {
    const int channel = channelOf(instrument);
    const std::vector<KeyEvent> events = eventsOf(strokes);
    if (events.empty()) throw std::invalid_argument("nothing to play");
    const std::size_t length = events.back().sample + samplesIn(kRingingSeconds);
    Stereo out{Signal(length), Signal(length)};
    fluid_synth_t* fluid = synth_->fluid.get();
    int done = 0;
    const auto playUntil = [&](std::size_t sample) {
        fluid_synth_write_float(fluid, int(sample) - done, out.left.data(), done, 1, out.right.data(), done, 1);
        done = int(sample);
    };
    for (const KeyEvent& event : events) {
        playUntil(event.sample);
        // In MIDI, velocity 0 releases the key, so one call serves both kinds of event.
        fluid_synth_noteon(fluid, channel, event.key, event.velocity);
    }
    // The last hundredth of a second lets the silenced voices die away in this buffer and not at
    // the start of the next one.
    playUntil(length - samplesIn(0.01));
    fluid_synth_all_sounds_off(fluid, channel);
    playUntil(length);
    Signal played = out.middle();
    // The factor falls from 1 at the last release to nearly 0 at the end, so the ringing is not
    // cut off with a click.
    for (std::size_t i = events.back().sample; i < length; ++i)
        played[i] *= float(length - i) / float(samplesIn(kRingingSeconds));
    return played;
}

Signal Orchestra::phrase(Instrument instrument, double step, std::string_view notes) {
    constexpr int kVelocity = 92, kStress = 22;
    std::vector<Stroke> strokes;
    for (const Note& note : readPhrase(notes))
        strokes.push_back({note.key, kVelocity + kStress * note.stress, note.start * step,
                           note.length * step * 0.95 + sustainOf(instrument)});
    return play(instrument, strokes);
}

} // namespace bake::sound
