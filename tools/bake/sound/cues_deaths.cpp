/*
 * Synthesises the death sounds of soldiers and monsters and lists them as cues. Most builders set
 * a cry or a rattle first and let the body drop near its end, sharing `fall` for the drop and
 * `wingBeats` for the two fliers. Delays are in seconds from the start of the sound, so
 * lengthening a cry usually means moving the fall as well. `soldier` works that delay out from its
 * cry; the monsters have theirs written in.
 */
#include "sound/cue.hpp"
#include "sound/synthesis.hpp"

// Last words: a cry and a fall, more puppet theatre than slaughter.
namespace bake::sound {
namespace {

// A body lands twice: the second thud is higher, shorter and softer. With 105 and 0.17 it sounds
// at 126, starts at 0.102 and lasts 0.102, so the whole fall takes 1.2 times `seconds`.
Signal fall(double pitch, double seconds) {
    return layered({{thud(pitch, seconds)}, {thud(pitch * 1.2, seconds * 0.6), -7, seconds * 0.6}});
}

// `rate` is how fast the wings beat; a curve with two values speeds them up or slows them down on
// the way.
Signal wingBeats(double seconds, const Curve& rate) {
    return whoosh(seconds, {900, 500}, 1).fluttered(rate, 1);
}

// The fall and the mail start at 85 % of the cry, so they overlap its end whatever its length: a
// cry of 0.24 s puts them at 0.204.
Signal soldier(const Cry& cry, int mailRings) {
    // `scattered` supplies just a pitch, so the lambda fixes material and length.
    const auto link = [](double pitch) { return ring(Material::Steel, pitch, 0.07); };
    return layered({{voice(cry)},
                    {fall(105, 0.17), -1, cry.seconds * 0.85},
                    {scattered(mailRings, 0.16, 900, 1900, link), -10, cry.seconds * 0.85}});
}

// A short squeak, then a longer one at 0.11 that lasts until 0.35, so the fall at 0.32 cuts in on
// its tail.
Signal rat() {
    return layered({{voice({0.1, {1300, 1900, 1700}, kEe, kEe, 0.6}), -2},
                    {voice({0.24, {1800, 1950, 1400, 950}, kEe, kEh, 0.6}).fluttered(32, 0.5), 0, 0.11},
                    {fall(190, 0.09), -3, 0.32}});
}

// No voice and no `fall`: the bones clatter for half a second and a wooden knock at 0.42 lands
// among the last of them.
Signal skeleton() {
    const auto bone = [](double pitch) { return ring(Material::Bone, pitch, 0.06); };
    return layered({{snap(1900, 0.06), -3},
                    {scattered(15, 0.5, 520, 1350, bone), 0, 0.03},
                    {ring(Material::Wood, 310, 0.12), -3, 0.42}});
}

Signal zombie() {
    return layered({{voice({0.7, {92, 100, 78, 55}, kUh, kOo, 1.15, 0.7, 0.2}).fluttered({9, 14}, 0.4)},
                    {scattered(6, 0.25, 170, 420, bubble), -7, 0.5},
                    {fall(85, 0.2), -2, 0.55}});
}

Signal spider() {
    const auto tick = [](double pitch) { return ring(Material::Bone, pitch, 0.018); };
    return layered({{whoosh(0.36, {3600, 2000}, 3).fluttered({48, 22}, 0.9)},
                    {scattered(12, 0.35, 1400, 2400, tick), -5},
                    {scattered(4, 0.1, 260, 560, bubble), -2, 0.25}});
}

// The wings quicken from 15 to 21 and no fall follows, unlike the harpy, whose wings slow from 13
// to 7 before she hits the ground at 0.55.
Signal vampire() {
    return layered({{voice({0.6, {290, 370, 300, 170}, kAh, kEe, 0.95, 0.35, 0.7})},
                    {whoosh(0.6, {3800, 1300}, 2), -6},
                    {wingBeats(0.55, {15, 21}), -4, 0.4}});
}

Signal harpy() {
    return layered({{voice({0.48, {690, 980, 880, 720, 480}, kEe, kAh, 0.72, 0.45, 0.2}).fluttered(24, 0.35)},
                    {wingBeats(0.5, {13, 7}), -5, 0.15},
                    {fall(150, 0.12), -4, 0.55}});
}

Signal goblin() {
    return layered({{voice({0.32, {360, 520, 430, 250}, kEh, kAh, 0.74, 0.4}).fluttered({8, 26}, 0.4)},
                    {fall(150, 0.12), -2, 0.29}});
}

Signal minotaur() {
    return layered({{voice({0.85, {105, 150, 142, 120, 72}, kOo, kOh, 1.25, 0.4}).driven(2)},
                    {whoosh(0.2, {1100, 600}, 1.5), -10, 0.75},
                    {fall(66, 0.35), 0, 0.72}});
}

// The fall is one step louder than the cry, and the rubble starts 0.03 s after it, as if shaken
// loose by the landing.
Signal troll() {
    return layered({{voice({0.8, {82, 95, 70, 48}, kAh, kOh, 1.5, 0.9, 0.25}).driven(1.5)},
                    {fall(55, 0.42), 1, 0.65},
                    {rubble(8, 0.4), -10, 0.68}});
}

} // namespace

// The game plays cues by these names, so a name changed here must change there too. Minotaur and
// troll get a louder level than the rest.
std::vector<Cue> deathCues() {
    return {
        {"death_1", kFrequent, kField,
         [] {
             return soldier({0.24, {175, 165, 105}, kUh, kOo, 1, 0.3, 0.3}, 4);
         }},
        {"death_2", kFrequent, kField,
         [] {
             return soldier({0.32, {195, 220, 170, 120}, kAh, kUh, 0.95, 0.35, 0.25}, 6);
         }},
        {"death_giant_rat", kConstant, kField, rat},
        {"death_skelet", kFrequent, kField, skeleton},
        {"death_zombe", kFrequent, kField, zombie},
        {"death_spider", kConstant, kField, spider},
        {"death_vampire", kFrequent, kHall, vampire},
        {"death_garpy", kFrequent, kField, harpy},
        {"death_goblin_any", kFrequent, kField, goblin},
        {"death_minotaur", kOccasional, kField, minotaur},
        {"death_trol", kOccasional, kField, troll},
    };
}

} // namespace bake::sound
