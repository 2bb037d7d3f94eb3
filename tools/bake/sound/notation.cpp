/*
 * Parses written music into notes and chords, with all times in whole steps. Every line goes
 * through readWords, which settles lengths, ties, stress and bars but leaves the names as text.
 * readPhrase then looks each name up as a fixed key, while readLine also resolves chord notes
 * against a harmony from readHarmony and repeats the line to its end.
 */
#include "sound/notation.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace bake::sound {
namespace {

constexpr int kOctave = 12, kFifth = 7;
constexpr std::pair<std::string_view, int> kDrums[] = {{"drum", 36}, {"snare", 38}, {"tambourine", 54}, {"crash", 57}};

// One word of a line: a rest has no names.
struct Word {
    // Views into the caller's text, which must stay alive until the notes are made; the notes
    // themselves keep no text.
    std::vector<std::string_view> names;
    int start, length, stress;
};

[[noreturn]] void reject(std::string_view problem, std::string_view text) {
    throw std::invalid_argument(std::string(problem) + " in \"" + std::string(text) + '"');
}

// Empty pieces are dropped, so doubled spaces and a closing bar line do no harm.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool dropSuffix(std::string_view& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(1);
    return true;
}

// Takes a letter and its sharp or flat off the front of a name, as semitones above C.
int takePitchClass(std::string_view& name) {
    // The place in the string is the number of semitones: c at 0, e at 4, f at 5, b at 11. The
    // name must not be empty.
    const std::size_t letter = std::string_view("c d ef g a b").find(char(std::tolower(name.front())));
    if (letter == name.npos) reject("no such note", name);
    name.remove_prefix(1);
    // The letter is already gone, so bb4 is 11 for its b, less 1 for the flat, and leaves 4 as the
    // octave.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental) name.remove_prefix(1);
    return int(letter) + accidental;
}

Chord readChord(std::string_view name) {
    const int root = takePitchClass(name);
    if (name.empty()) return {root, 4};
    if (name == "m") return {root, 3};
    // The fourth is stored in place of the third, so that counting chord notes needs no case for
    // it.
    if (name == "sus") return {root, 5};
    reject("no such chord", name);
}

int endOf(const std::vector<Word>& words) {
    return words.empty() ? 0 : words.back().start + words.back().length;
}

// Without a metre, the bars may have any length.
std::vector<Word> readWords(std::string_view line, int stepsPerBar = 0) {
    std::vector<Word> words;
    // Kept outside both loops, since a length holds until the next one, even across a bar line.
    int length = 1;
    for (std::string_view bar : split(line, '|')) {
        const int barStart = endOf(words);
        for (std::string_view word : split(bar, ' ')) {
            if (const std::size_t colon = word.find(':'); colon != word.npos) {
                length = std::stoi(std::string(word.substr(colon + 1)));
                word = word.substr(0, colon);
            }
            // Taken off before the word is split at its plus signs, so the mark applies to all its
            // notes.
            const int stress = dropSuffix(word, '!') ? 1 : -dropSuffix(word, '?');
            // With nothing before it, a tie is stored as if it were a name and rejected later as
            // no note.
            if (word == "-" && !words.empty())
                words.back().length += length;
            else
                words.push_back({split(word == "r" ? "" : word, '+'), endOf(words), length, stress});
        }
        // Measured by how far the end has moved, so a tie counts in the bar where it is written,
        // not where its note began.
        if (stepsPerBar && endOf(words) - barStart != stepsPerBar) reject("a bar of the wrong length", bar);
    }
    return words;
}

bool followsChord(std::string_view name) {
    // Pitches carry an octave and the drums have longer names, so a single character can only be a
    // chord note.
    return name.size() == 1;
}

int fixedKey(std::string_view name) {
    for (const auto& [drum, key] : kDrums)
        if (name == drum) return key;
    return readPitch(name);
}

int chordKey(std::string_view name, Chord chord, int floor) {
    const auto aboveRoot = [&](int key) { return (key - chord.root + kOctave) % kOctave; };
    // For Dm and a floor of g3, 55, the floor lies 5 above a root, so the next root is 55 + 7 =
    // 62, d4. The last remainder keeps a floor that is itself the root from moving up an octave.
    const int root = floor + (kOctave - aboveRoot(floor)) % kOctave;
    switch (name.front()) {
    case 'R': return root;
    case 'F': return root + kFifth;
    case 'O': return root + kOctave;
    case 'T': return root + kOctave + chord.third;
    }
    int remaining = name.front() - '0';
    if (remaining < 1 || remaining > 9) reject("no such note of a chord", name);
    // Every octave holds three chord notes, so the search ends. From 55 in Dm, 1 2 3 are 57, 62
    // and 65.
    for (int key = floor;; ++key) {
        const int interval = aboveRoot(key);
        if ((interval == 0 || interval == chord.third || interval == kFifth) && --remaining == 0) return key;
    }
}

void addChordNotes(std::vector<Note>& notes, std::string_view name, const Word& word, const Harmony& harmony,
                   int floor) {
    for (int step = word.start; step < word.start + word.length; ++step) {
        // A chord change strikes the note again even if its key stays the same. Testing for the
        // word's start first keeps step 0 from looking at the step before it.
        if (step == word.start || harmony[step] != harmony[step - 1])
            notes.push_back({chordKey(name, harmony[step], floor), step, 0, word.stress});
        ++notes.back().length;
    }
}

} // namespace

int readPitch(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = takePitchClass(octave);
    if (octave.size() != 1 || !std::isdigit(octave.front())) reject("no octave", name);
    // c4 gives 0 + 12 * 5 = 60.
    return pitchClass + kOctave * (octave.front() - '0' + 1);
}

Harmony readHarmony(std::string_view bars, int stepsPerBar) {
    Harmony harmony;
    for (std::string_view bar : split(bars, '|')) {
        const auto chords = split(bar, ' ');
        // In 16 steps two chords get 8 each, while three are refused.
        if (chords.empty() || stepsPerBar % chords.size()) reject("chords that do not share the bar evenly", bar);
        for (std::string_view chord : chords)
            harmony.insert(harmony.end(), stepsPerBar / chords.size(), readChord(chord));
    }
    return harmony;
}

std::vector<Note> readPhrase(std::string_view line) {
    std::vector<Note> notes;
    for (const Word& word : readWords(line))
        for (std::string_view name : word.names)
            notes.push_back({fixedKey(name), word.start, word.length, word.stress});
    return notes;
}

std::vector<Note> readLine(std::string_view line, const Harmony& harmony, int stepsPerBar, int floor) {
    const std::vector<Word> words = readWords(line, stepsPerBar);
    const int period = endOf(words), steps = int(harmony.size());
    // Zero is tested first because the remainder divides by the period. A line of 32 steps plays
    // four times in 128 and is refused for 48.
    if (period == 0 || steps % period) reject("a line that does not fit its section", line);
    std::vector<Note> notes;
    for (int offset = 0; offset < steps; offset += period) {
        // A copy, so that each repeat is shifted from the written place.
        for (Word word : words) {
            word.start += offset;
            for (std::string_view name : word.names) {
                if (followsChord(name))
                    addChordNotes(notes, name, word, harmony, floor);
                else
                    notes.push_back({fixedKey(name), word.start, word.length, word.stress});
            }
        }
    }
    return notes;
}

} // namespace bake::sound
