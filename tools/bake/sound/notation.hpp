#pragma once

#include <string_view>
#include <vector>

// How music is written down here.
//
// A line is a row of words, each a note and, after a colon, its length in steps. A note without a length
// is as long as the one before it. Bar lines are checked against the metre.
//
//     f#5:3  bb4     a pitch; c4 is middle C
//     r  -           a rest; a tie, which holds the note before it longer
//     snare  crash   a drum of the percussion section
//     1  2  3 ...    the first, second, third ... note of the present chord, counted up from the player's floor
//     R  F  O  T     the chord's root at or above that floor, and the fifth, octave and tenth above the root
//     1+2+3          notes played together
//     d4!  d4?       a stressed note; a faint one
//
// Harmony is a row of bars, each shared evenly by its chords: "Dm | Bb C | Asus | A".
namespace bake::sound {

struct Note {
    int key;           // as in MIDI
    int start, length; // in steps
    int stress;        // -1 faint, 0 plain, 1 stressed
};

struct Chord {
    int root;  // semitones above C
    int third; // semitones above the root
    bool operator==(const Chord&) const = default;
};

// The chord that sounds at each step of a passage.
using Harmony = std::vector<Chord>;

// These throw std::invalid_argument for what they cannot read.
int readPitch(std::string_view name);
Harmony readHarmony(std::string_view bars, int stepsPerBar);
// A few notes with neither bars nor chords.
std::vector<Note> readPhrase(std::string_view line);
// A line repeated until the harmony ends. A held note of a chord moves with the chord.
std::vector<Note> readLine(std::string_view line, const Harmony& harmony, int stepsPerBar, int floor);

} // namespace bake::sound
