/*
 * Describes two quiet pieces as text and numbers, in the notation that readHarmony and readLine
 * parse. Tunes are spelt out as pitches, while harp, lute, strings and bass mostly play short
 * patterns of chord notes that repeat and adapt to the chords of their section. Each function
 * builds its sections from these strings and returns them in playing order, handing the same tunes
 * and patterns to different instruments as the piece goes on. The length of a pattern must divide
 * that of its section.
 */
#include "sound/music.hpp"

namespace bake::sound {
namespace {

// Players without a pitch have only spelt-out notes or drums to play here. Chord notes such as 1
// or R are counted up from the pitch, the player's floor, so a player needs a suitable one before
// it is given such a line.
constexpr Player kFlute{Instrument::Flute, -0.1};
constexpr Player kOboe{Instrument::Oboe, 0.15};
constexpr Player kRecorder{Instrument::Recorder, -0.1};
constexpr Player kClarinet{Instrument::Clarinet, 0.2};
constexpr Player kHorns{Instrument::Horns, -0.3, "f3"};
constexpr Player kViolins{Instrument::Strings, -0.25, "g4", 1.03};
constexpr Player kViolas{Instrument::SlowStrings, 0.3, "g3", 1.03};
constexpr Player kCello{Instrument::Cello, 0.35};
constexpr Player kBasses{Instrument::SlowStrings, 0.1, "c2"};
constexpr Player kPluckedBass{Instrument::Pizzicato, 0.1, "c2"};
constexpr Player kPluckedViolas{Instrument::Pizzicato, 0.45, "a3"};
constexpr Player kHarp{Instrument::Harp, -0.45, "a2", 2.5};
constexpr Player kLute{Instrument::Lute, 0.35, "e2", 2};
constexpr Player kCelesta{Instrument::Celesta, -0.2, "e5", 1.5};
constexpr Player kChoir{Instrument::Choir, 0, "a3"};
constexpr Player kPercussion{Instrument::Percussion, 0.3};

} // namespace

// A slow waltz in D major, in quavers: the flute's tune, the oboe's answer in B minor, the tune in full.
Score theGreenVale() {
    constexpr auto tuneChords = "D | G | D | A | Bm | G | Em | A | D | G | F#m | Bm | G | A | D | D";
    // The closing d5:6 is tied over the bar line: -:2 makes it 8 steps long, and those two count
    // towards the last bar, which r:4 fills up to six.
    constexpr auto tune = "d5:3 e5:1 f#5:2 | g5:2 b5:3 a5:1 | a5:3 f#5:1 d5:2      | e5:4 a4:2  |"
                          "b4:3 c#5:1 d5:2 | d5:2 g5:3 f#5:1 | e5:2 g5:1 f#5 e5 d5 | e5:5 r:1   |"
                          "d5:3 e5:1 f#5:2 | g5:2 b5:3 d6:1 | c#6:3 a5:1 f#5:2     | b5:4 f#5:2 |"
                          "g5:3 f#5:1 e5 d5 | e5:2 a4 c#5   | d5:6                 | -:2 r:4";
    // Spelt out in pitches, this does not follow the harmony, so a change to tuneChords has to be
    // made here too.
    constexpr auto underTune = "f#3:6     | g3:4 b3:2 | a3:6       | c#4:4 e4:2  |"
                               "d4:4 b3:2 | b3:6      | g3:4 b3:2  | a3:2 b3 c#4 |"
                               "d4:4 a3:2 | b3:4 g3:2 | a3:4 c#4:2 | d4:6        |"
                               "b3:6      | a3:4 g3:2 | f#3:2 a3 g3 | f#3:4 r:2";
    constexpr auto answerChords = "Bm | F#m | G | D | Em | Bm | C | A | Bm | F#m | G | D | Em | G | Asus | A";
    // e5 belongs to both Asus and A, so it can be held from one into the other; only then does c#5
    // settle what the d of Asus left open.
    constexpr auto answer = "f#5:4 d5:1 e5   | f#5:2 c#5:4     | d5:2 b4:1 c#5 d5 e5 | f#5:2 a4:4  |"
                            "g4:2 b4 e5      | d5:3 c#5:1 b4:2 | c5:2 e5 g5          | e5:5 r:1    |"
                            "f#5:4 d5:1 e5   | f#5:2 a5:4      | b5:2 a5:1 g5 f#5 g5 | a5:2 f#5 d5 |"
                            "g5:3 f#5:1 e5:2 | d5:2 b4 d5      | e5:6                | -:2 c#5 a4";
    // Over D, with a floor of a2, this is d3 a3 d4 f#4 d4 a3. The tenth falls on the fourth step,
    // so in a bar of Asus A it is already the c#4 of A.
    constexpr auto ripple = "R:1 F O T O F";

    // The celesta's two bars run twice: over D and G, with a floor of e5, they are d6 a5 and then
    // g5. In the last bar the violas strike twice, three steps for Asus and three for A.
    const Section opening{"D | G | D | Asus A",
                          {{kHarp, kSecond, ripple}, {kViolas, kBed, "1+2+3:6"}, {kCelesta, kBed, "r:2 3 2 | 1:6"}}};
    const Section alone{
        tuneChords,
        {{kFlute, kLead, tune}, {kHarp, kSecond, ripple}, {kViolas, kBed, "1+2+3:6"}, {kPluckedBass, kBed, "R:6"}},
        -1};
    // The celesta rests for three bars and climbs in the fourth. These four bars fit four times
    // into the sixteen, and the climb falls on D or A each time.
    const Section shade{answerChords,
                        {{kOboe, kLead, answer},
                         {kPluckedViolas, kBacking, "r:2 1+2 2+3?"},
                         {kHorns, kBed, "1+2:6"},
                         {kPluckedBass, kBacking, "R:6"},
                         {kCelesta, kTrace, "r:6 | r:6 | r:6 | r:2 1:1 2 3 4"}},
                        -1.5};
    const Section together{tuneChords,
                           {{kViolins, kLead, tune},
                            {kFlute, kBacking, tune},
                            {kHorns, kSecond, underTune},
                            {kHarp, kBacking, ripple},
                            {kViolas, kBed, "2+3:6"},
                            {kBasses, kBed, "R:6"}}};
    return {100, 2, 3, kConcertHall, {opening, alone, shade, together}};
}

// An evening song in A minor, in quavers: verse, refrain, verse with a cello, and a music-box interlude.
Score lanternsAtDusk() {
    constexpr auto verseChords = "Am | G | C | D | Am | Em | F G | Am";
    // Bar seven changes chord halfway: c5:2 a4 lies over F and b4:1 d5 b4 g4 over G, four steps
    // each.
    constexpr auto verse = "e5:3 d5:1 c5:2 a4 | b4:2 d5 g4:4      | c5:2 d5:1 e5 g5:2 e5  | f#5:3 e5:1 d5:3 r:1 |"
                           "e5:3 g5:1 a5:2 e5 | g5:2 e5:1 d5 b4:4 | c5:2 a4 b4:1 d5 b4 g4 | a4:6 r:2";
    constexpr auto underVerse = "a3:4 c4 | d4 b3 | e4:6 c4:2 | d4:4 a3 | c4:8 | b3:4 g3 | a3 d4 | c4:6 r:2";
    constexpr auto refrainChords = "F | C | Dm | Am | F | C | Dm | E";
    constexpr auto refrain = "a4:2 c5 f5:3 g5:1 | e5:4 c5:2 g4      | f4:2 a4 d5:3 e5:1    | c5:6 r:2 |"
                             "a4:2 c5 f5 a5     | g5:3 e5:1 c5:2 e5 | f5:2 e5:1 d5 a4:2 d5 | b4:4 g#4:2 r";
    constexpr auto interludeChords = "C | G | Am | Em | F | C | Dm | Esus E";
    constexpr auto interlude = "g5:1 e5 c5 e5 g5:2 c6 | b5:3 a5:1 g5:4    | a5:1 e5 c5 e5 a5:2 c6 | b5:3 g5:1 e5:4 |"
                               "f5:2 a5 c6 a5         | g5:2 e5:1 f5 g5:4 | f5:2 d5 a5 f5         | e5:6 r:2";
    // Two groups of four steps, each from the root, so that the bar of F G has its new root as
    // soon as the chord changes: with a floor of e2, f2 c3 f3 a3 and then g2 d3 b3 g3.
    constexpr auto picking = "R:1 F O T R F T O";

    const Section firstVerse{
        verseChords, {{kRecorder, kLead, verse}, {kLute, kSecond, picking}, {kBasses, kTrace, "R:8"}}, -1};
    const Section chorus{refrainChords,
                         {{kClarinet, kLead, refrain},
                          {kLute, kBacking, picking},
                          {kViolas, kBacking, "1+2+3:8"},
                          {kPluckedBass, kBed, "R:4 F"}}};
    // The bass strikes on steps 0, 3 and 4. In the bar of F G the faint note on 3 is still F, and
    // the next is G.
    const Section secondVerse{verseChords,
                              {{kFlute, kLead, verse},
                               {kCello, kSecond, underVerse},
                               {kLute, kBacking, picking},
                               {kPluckedBass, kBed, "R:3 R?:1 R:4"},
                               {kPercussion, kTrace - 6, "r:2 tambourine? r tambourine?:1 tambourine?"}}};
    // The harp has one group of eight steps with a single root, which suits the refrain because
    // none of its bars changes chord.
    const Section fullChorus{refrainChords,
                             {{kViolins, kLead, refrain},
                              {kClarinet, kBacking, refrain, -1},
                              {kHarp, kBacking, "R:1 F O T O T O F"},
                              {kHorns, kBed, "1+2:8"},
                              {kBasses, kBed, "R:8"}}};
    // The last bar goes from Esus to E. The tune holds e5, common to both, while the choir moves
    // from a3 b3 e4 to b3 e4 g#4, as g#3 lies below its floor. E then leads back to the Am of the
    // first verse when the loop returns.
    const Section musicBox{interludeChords,
                           {{kCelesta, kLead, interlude},
                            {kChoir, kBacking, "1+2+3:8"},
                            {kHarp, kBacking, "R:2 F T F"},
                            {kBasses, kTrace, "R:8"}},
                           -2};
    return {88, 2, 4, kConcertHall, {firstVerse, chorus, secondVerse, fullChorus, musicBox}};
}

} // namespace bake::sound
