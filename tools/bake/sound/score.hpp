#pragma once

#include "sound/orchestra.hpp"
#include "sound/room.hpp"

namespace bake::sound {

// A seat in the orchestra.
struct Player {
    Instrument instrument;
    double pan = 0;
    std::string_view floor = "c4"; // chords are built upwards from this pitch
    double hold = 1;               // the share of its written length that a note is held
};

// How far forward a line stands in the mix, in decibels. Lines are measured and set to these levels,
// so the balance does not depend on how loudly each instrument was recorded.
constexpr double kLead = 0, kSecond = -5, kBacking = -7, kBed = -10, kTrace = -16;

// What one player plays in one section, written as notation.hpp describes.
struct Line {
    Player player;
    double level;
    std::string_view notes;
    int octave = 0;
};

struct Section {
    std::string_view harmony;
    std::vector<Line> lines;
    double level = 0;
};

struct Score {
    double beatsPerMinute;
    int stepsPerBeat, beatsPerBar;
    Room room;
    std::vector<Section> sections;
};

// Plays a score as a loop: what still rings after its last bar is heard under its first.
Stereo perform(const Score& score);

} // namespace bake::sound
