/*
 * Writes out two pieces of music as data; no sound is made here. Each function spells its chords
 * and tunes as strings, gathers the accompaniment that several sections share, builds sections
 * from chords and lines, and returns them in playing order together with the metre. Accompaniment
 * is mostly written in chord notes, so that one pattern follows whatever harmony its section has.
 * Every bar must fill the metre, and a line must fit a whole number of times into the chords of
 * its section.
 */
#include "sound/music.hpp"

namespace bake::sound {
namespace {

// The pitch is the player's floor, from which chord notes such as 1 or R are counted; named
// pitches in a tune ignore it. The percussion has none because it is given drum names only.
constexpr Player kHorns{Instrument::Horns, -0.2, "g3", 0.97};
constexpr Player kTrumpet{Instrument::Trumpet, 0.2, "c4", 0.92};
constexpr Player kTrombones{Instrument::Trombone, 0.35, "d3", 0.8};
constexpr Player kFlute{Instrument::Flute, -0.15, "c5", 0.92};
constexpr Player kClarinet{Instrument::Clarinet, 0.1, "c4", 0.85};
constexpr Player kBassoon{Instrument::Bassoon, 0.1, "c2", 0.8};
constexpr Player kFiddle{Instrument::Fiddle, 0.15, "g4", 0.95};
constexpr Player kViolins{Instrument::Strings, -0.3, "g4"};
constexpr Player kDrivingViolas{Instrument::Strings, 0.4, "g3", 0.8};
constexpr Player kTremolo{Instrument::TremoloStrings, -0.35, "a3"};
constexpr Player kPizzicato{Instrument::Pizzicato, 0.4, "g3"};
constexpr Player kBasses{Instrument::Strings, 0.1, "a1", 0.7};
constexpr Player kPluckedBass{Instrument::Pizzicato, 0, "c2"};
constexpr Player kHarp{Instrument::Harp, -0.5, "g3", 2};
constexpr Player kLute{Instrument::Lute, -0.45, "e3", 0.9};
constexpr Player kMarimba{Instrument::Marimba, -0.35, "e4"};
constexpr Player kChoir{Instrument::Choir, 0, "a3"};
constexpr Player kTimpani{Instrument::Timpani, -0.1, "f2", 2};
constexpr Player kTaiko{Instrument::Taiko, 0, "c3", 2};
constexpr Player kPercussion{Instrument::Percussion, 0.2};

} // namespace

// A march in D minor, in semiquavers: the horns' call and its reply, a hymn in F major, a lull, and the reply in full.
Score bannersForward() {
    constexpr auto callChords = "Dm | Dm | Bb | C | Dm | F | Gm | A";
    // Neighbouring literals join without a space, so the bar line that closes the first row is
    // needed: without it r:2 and d4:6 would run together into one word.
    constexpr auto call = "d4:6 a3:2 d4:4 e4 | f4:6 e4:2 d4:4 a4 | bb4:6 a4:2 f4:4 d4    | e4:3 f4:1 g4:10 r:2 |"
                          "d4:6 a3:2 d4:4 f4 | a4:6 g4:2 a4:4 c5 | bb4:4 a4:2 g4 d4:4 g4 | a4:12 r:4";
    constexpr auto replyChords = "Dm | Dm | Bb | C | Gm | Dm | Bb A | Dm";
    // The first four bars repeat the call over the same chords. Bar seven has two chords of eight
    // steps each, and the tune turns with them: f4:4 g4:2 f4 fills the Bb, e4:4 c#4 the A.
    constexpr auto reply = "d4:6 a3:2 d4:4 e4  | f4:6 e4:2 d4:4 a4 | bb4:6 a4:2 f4:4 d4    | e4:3 f4:1 g4:10 r:2 |"
                           "g4:6 a4:2 bb4:4 d5 | a4:6 g4:2 f4:4 d4 | f4:4 g4:2 f4 e4:4 c#4 | d4:12 r:4";
    constexpr auto descant = "a5:8 f5 | d5:12 f5:4 | f5:8 bb5 | g5:8 e5:2 f5 g5 a5 |"
                             "bb5:8 g5 | f5:8 a5 | d5:8 c#5:4 e5 | d5:12 r:4";
    // Asus has a d where A has its c#, so the tension of the bar before last is resolved in the
    // last one, where the tune brings the c#5.
    constexpr auto hymnChords = "F | C | Dm | Am | Bb | F | Gm | C | F | C | Dm | Am | Bb | Gm | Asus | A";
    constexpr auto hymn = "c5:4 f5 a5:6 g5:2  | g5:8 e5:4 c5        | d5:4 f5 a5:6 g5:2 | e5:12 c5:4  |"
                          "d5:4 f5 bb5:6 a5:2 | a5:4 g5:2 f5 c5:8   | bb4:4 d5 g5 f5    | e5:8 g5:4 r |"
                          "c5:4 f5 a5:6 g5:2  | g5:8 e5:4 c5        | d5:4 f5 a5:6 g5:2 | e5:12 c5:4  |"
                          "d5:4 f5 bb5:6 c6:2 | d6:6 bb5:2 g5:4 bb5 | a5:16             | e5:4 c#5 a4 r";
    constexpr auto lullChords = "Gm | Dm | Gm | Dm | Eb | Bb | Gm | A";
    // A length carries on over bar lines. The last bar gives none, so its four words take the 4 of
    // d5:4 before them and fill 4 x 4 = 16 steps.
    constexpr auto scouting = "g4:2 r bb4 d5 g5:4 d5 | f5:2 e5 d5:4 a4 r | g4:2 r bb4 d5 g5:4 bb5 | a5:2 g5 f5:4 d5 r |"
                              "eb5:2 r g5 f5 eb5:4 bb4 | d5:2 r f5 eb5 d5:4 bb4 | g4:2 a4 bb4 c5 d5:4 g5 | e5 c#5 a4 r";

    // A mark at the end of a word stresses all its notes, here both 1 and 3. The lengths add up to
    // 2+1+1+2+2+2+1+1+2+2 = 16, a full bar.
    const Line gallop{kDrivingViolas, kBacking, "1+3!:2 1+3:1 1+3 2:2 1 1+3! 1+3:1 1+3 2:2 3"};
    // R+O is an octave in the bass: with a floor of a1, Dm gives d2 and d3, while A gives a1 and
    // a2.
    const Line tread{kBasses, kBacking, "R+O!:4 r:2 R+O R+O:4 R+O"};
    const Line kettles{kTimpani, kBacking, "R!:6 R?:2 R:8 | R!:8 R:4 R?:2 R"};
    const Line snare{kPercussion, kTrace + 2,
                     "snare!:4 snare:2 snare?:1 snare? snare:4 snare:2 snare? |"
                     "snare!:4 snare:2 snare?:1 snare? snare:2 snare?:1 snare? snare snare? snare snare"};
    // Eight bars, of which the crash rings through two, or 32 steps, because of the tie. It sounds
    // twice in the sixteen bars of hope and once in the eight of charge; the four bars of muster
    // could not take it.
    const Line cymbal{kPercussion, kTrace, "crash:16 | - | r | r | r | r | r | r"};

    // Four bars are enough here, since each of these patterns is one or two bars long and so fits.
    const Section muster{"Dm | Dm | Bb | C", {gallop, tread, kettles, snare}};
    const Section advance{callChords, {{kHorns, kLead, call}, gallop, tread, kettles, snare}};
    const Section clash{replyChords,
                        {{kTrumpet, kLead - 2, reply},
                         {kHorns, kSecond, reply},
                         {kTrombones, kBed, "1+2+3:6 1+2+3:2 r:8"},
                         gallop,
                         tread,
                         kettles,
                         snare}};
    // The harp counts on past the three notes of the chord: over F, with a floor of g3, its 1 2 3
    // 4 5 are a3 c4 f4 a4 c5, so that it climbs and returns within the bar.
    const Section hope{hymnChords,
                       {{kViolins, kLead, hymn},
                        {kFlute, kBed, hymn},
                        {kHorns, kBacking, "1+2+3:16"},
                        {kHarp, kBacking, "1:2 2 3 4 5 4 3 2"},
                        {kBasses, kBacking, "R+O:4 R+O R+O R+O"},
                        {kTimpani, kBed, "R:16"},
                        {kPercussion, kTrace, "drum:4 snare:2 snare?:1 snare? drum:4 snare"},
                        cymbal}};
    // The taiko is given a fixed c3, so unlike the plucked bass it stays where it is when the
    // chord changes.
    const Section lull{lullChords,
                       {{kClarinet, kLead, scouting},
                        {kPizzicato, kSecond, "1:2 3 2 3 1 3 2 3"},
                        {kTremolo, kBed, "1+2:16"},
                        {kPluckedBass, kBacking, "R:8 F"},
                        {kTaiko, kBed, "c3:12 c3?:2 c3?"}},
                       -2};
    // In the bar of Bb A the choir's long chord is split at the change: with a floor of a3 it
    // sings bb3 d4 f4 for eight steps, then a3 c#4 e4. The descant is written to the same halves,
    // d5:8 and then c#5:4 e5.
    const Section charge{replyChords,
                         {{kHorns, kLead - 1, reply},
                          {kTrumpet, kSecond, reply},
                          {kViolins, kSecond, descant},
                          {kChoir, kBed, "1+2+3:16"},
                          gallop,
                          tread,
                          kettles,
                          snare,
                          cymbal}};
    // The metre, 4 x 4, makes the 16 steps of a bar. The last chord and the first are both Dm, so
    // the piece can run straight into its own beginning.
    return {126, 4, 4, kHall, {muster, advance, clash, hope, lull, charge}};
}

// A jig in E minor, in twelve quavers a bar: the chase, the horns' song, the goblins' prowl, and both tunes again.
Score overTheGoblinHills() {
    constexpr auto chaseChords = "Em | D | Em | G D | Em | D | C Bm | Em";
    // Bars with two chords change halfway, after six steps, and the tune is cut there too: in bar
    // four d5:2 g5:1 b5:3 fills the G and a5:1 g5 f#5 d5:3 the D.
    constexpr auto chase = "e5:2 b4:1 e5 f#5 g5 f#5:2 e5:1 b4:3      | d5:2 a4:1 d5 e5 f#5 a5:2 f#5:1 d5:3 |"
                           "e5:2 b4:1 e5 f#5 g5 b5:2 a5:1 g5 f#5 e5  | d5:2 g5:1 b5:3 a5:1 g5 f#5 d5:3     |"
                           "e5:2 b4:1 e5 f#5 g5 f#5:2 e5:1 b4:3      | d5:2 a4:1 d5 e5 f#5 a5:2 b5:1 a5:3  |"
                           "g5:1 e5 c5 g5:3 f#5:1 d5 b4 f#5:2 d5:1   | e5:9 r:3";
    // The first 6 holds for ten notes, until f#4:12 sets another length.
    constexpr auto underChase = "e4:6 g4 | f#4 a4 | g4 e4 | g4 a4 | g4 e4 | f#4:12 | e4:6 d4 | e4:9 r:3";
    constexpr auto songChords = "C | G | D | Em | C | G | Am | B";
    // Ends on B, whose d# leads back to E minor: summit closes with this tune, and saddling opens
    // on Em when the loop returns.
    constexpr auto song = "e4:6 g4:3 c5 | b4:6 g4:3 d4 | f#4:3 a4 d5:5 c5:1 | b4:9 r:3 |"
                          "e4:6 g4:3 c5 | d5:6 b4:3 g4 | a4:3 c5 e5:5 c5:1  | b4:6 f#4:3 d#4";
    constexpr auto prowlChords = "Am | Em | F | Em | Am | C | F | B";
    // A rest sets the length as well: after r:1 the quavers e3 d3 c3 need no number of their own.
    constexpr auto prowl = "a2:2 r:1 c3:2 r:1 e3 d3 c3 e3:3 | g3:2 e3:1 b2:2 r:1 e3:3 r |"
                           "f3:2 r:1 a3:2 r:1 c4 b3 a3 f3:3 | g3:2 b3:1 g3:2 r:1 e3:3 r |"
                           "a3:2 r:1 c4:2 r:1 e4 d4 c4 a3:3 | g3:2 c4:1 e4:2 r:1 c4:3 r |"
                           "a3:1 g3 f3 c4:3 a3:1 g3 f3 c3:3 | b2:2 d#3:1 f#3:2 a3:1 b3:3 r";

    // Over Em, with a floor of e3, the full chord is e3 g3 b3 e4. It comes stressed on steps 0 and
    // 6, so a bar of two chords gets a full one for each.
    const Line strum{kLute, kBacking, "1+2+3+4!:2 2+3+4?:1 2+3+4:2 2+3+4?:1 1+2+3+4!:2 2+3+4?:1 2+3+4 2+3+4? 2+3+4"};
    const Line canter{kDrivingViolas, kBacking, "1+3!:2 1:1 2+3:2 1:1 1+3!:2 1:1 2 3 2"};
    // Divided as 3+2+1 and 3+3, so that a stressed root falls on step 6, just where G D and C Bm
    // change.
    const Line stride{kBasses, kBacking, "R+O!:3 R+O:2 R+O:1 R+O!:3 R+O"};
    const Line drums{kTaiko, kBacking, "c3!:3 g3?:2 g3?:1 c3:3 g3 | c3!:3 g3?:2 g3?:1 c3:2 g3?:1 g3 g3? g3"};
    const Line jingles{kPercussion, kTrace - 2, "r:3 tambourine:2 tambourine?:1 r:3 tambourine"};
    const Line cymbal{kPercussion, kTrace, "crash:12 | - | r | r | r | r | r | r"};

    const Section saddling{"Em | Em | C | D", {strum, stride, drums, jingles}, 1};
    const Section away{chaseChords, {{kFlute, kLead, chase}, strum, stride, drums, jingles}};
    const Section pursuit{chaseChords,
                          {{kFiddle, kLead - 2, chase},
                           {kFlute, kSecond, chase},
                           {kHorns, kSecond, underChase},
                           strum,
                           stride,
                           drums,
                           jingles}};
    const Section ridge{songChords,
                        {{kHorns, kLead, song}, {kTimpani, kBed, "R!:9 R?:1 R? R"}, canter, stride, drums, cymbal}};
    // The tremolo leaves out note 1: over Am, with a floor of a3, it holds only c4 and e4.
    const Section goblins{prowlChords,
                          {{kBassoon, kLead - 1, prowl},
                           {kClarinet, kBacking, prowl, 1},
                           {kMarimba, kBacking, "r:2 1:1 2+3:3 r:2 1:1 3 2 1"},
                           {kTremolo, kBed - 2, "2+3:12"},
                           {kPluckedBass, kBacking, "R:6 R"},
                           {kTaiko, kBed, "c3:5 g3?:1 c3:6"}},
                          -1};
    // The trombones strike on steps 0, 5 and 6. In the bar of G D the chord on 5 is still G and
    // pushes into the D on 6.
    const Section rally{chaseChords,
                        {{kFlute, kLead - 1, chase},
                         {kClarinet, kSecond, chase, -1},
                         {kTrombones, kBed, "1+2+3:2 r:3 1+2+3:1 1+2+3:2 r:4"},
                         canter,
                         stride,
                         drums,
                         jingles}};
    const Section summit{songChords,
                         {{kViolins, kLead - 2, song, 1},
                          {kTrumpet, kSecond, song},
                          {kHorns, kSecond, song},
                          {kChoir, kBed, "1+2+3:12"},
                          canter,
                          stride,
                          drums,
                          jingles,
                          cymbal}};
    // The metre, 3 x 4, makes 12 steps a bar. The chase serves three of these sections and the
    // song two, so a change to either string is heard in all of them.
    return {120, 3, 4, kHall, {saddling, away, pursuit, ridge, goblins, rally, summit}};
}

} // namespace bake::sound
