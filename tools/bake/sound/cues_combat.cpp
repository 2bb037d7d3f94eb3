/*
 * Synthesises the blows, shots and rages of battle and lists them as cues. A builder mixes simple
 * parts with `layered`, where a part carries its level relative to the others and then its delay
 * in seconds. Those levels set the balance inside a sound, while the table at the end sets how
 * loud the finished cue is. The table holds functions rather than signals, so listing the cues
 * synthesises nothing until `make` is called.
 */
#include "sound/cue.hpp"
#include "sound/orchestra.hpp"
#include "sound/synthesis.hpp"

// Blows and shots. Dozens sound at once, so they are short and round, with little treble.
namespace bake::sound {
namespace {

using enum Material;

// The swing starts first, and the three parts of the impact share the delay 0.04, so they fuse
// into one blow while the 0.07 s whoosh is still fading. Move them together or the blow falls
// apart.
Signal swordOnMail() {
    return layered({{whoosh(0.07, {700, 1800}), -10},
                    {thud(150, 0.12), 0, 0.04},
                    {ring(Steel, 1130, 0.2), -5, 0.04},
                    {snap(2600, 0.06), -4, 0.04}});
}

Signal swordOnShield() {
    return layered({{whoosh(0.08, {600, 1400}), -10},
                    {thud(120, 0.14), 0, 0.045},
                    {ring(Wood, 370, 0.11), -3, 0.045},
                    {ring(Steel, 830, 0.13), -9, 0.045},
                    {snap(1800, 0.07), -4, 0.045}});
}

// The other pitches follow from `pitch`, so one number retunes the blow: 930 gives a whoosh from
// 930 to 2790, a thud at 93 and a snap at 2232. The rubble comes 0.03 s after the impact.
Signal criticalBlow(double pitch) {
    return layered({{whoosh(0.11, {pitch, pitch * 3}), -7},
                    {thud(pitch / 10, 0.3), 0, 0.06},
                    {snap(pitch * 2.4, 0.14).driven(2), -3, 0.06},
                    {ring(Steel, pitch, 0.55), -4, 0.06},
                    {rubble(4, 0.12), -10, 0.09}});
}

// `pitch` tunes string, wood and arrow together, and `flight` sets just the length of the whoosh.
// For 147 the wood rings at about 485 and the whoosh sinks from 2499 through 1764 to 1029.
Signal bowShot(double pitch, double flight) {
    return layered({{pluck(pitch, 0.2)},
                    {ring(Wood, pitch * 3.3, 0.04), -7},
                    {whoosh(flight, {pitch * 17, pitch * 12, pitch * 7}, 3.5), -2, 0.01}});
}

// Whoosh and tone both last 0.3 s. For 392 the tone climbs from about 235 to 588, with the glass
// at 1176.
Signal staffShot(double pitch) {
    return layered({{whoosh(0.3, {pitch, pitch * 3.5, pitch * 2}, 3)},
                    {sine(0.3, {pitch * 0.6, pitch * 1.2, pitch * 1.5}).fluttered(34, 0.7).struck(0.03), -1},
                    {ring(Glass, pitch * 3, 0.3), -10, 0.04}});
}

Signal arrowInBody() {
    return layered({{thud(190, 0.09)}, {snap(1500, 0.05), -2}});
}

Signal arrowInTimber() {
    return layered({{ring(Wood, 290, 0.13)}, {snap(2000, 0.03), -6}, {pluck(105, 0.3).fluttered(27, 0.9), -7, 0.01}});
}

Signal magicOnBody() {
    return layered({{sine(0.16, {880, 380, 220}).fluttered(60, 0.5).struck()},
                    {noise(0.24).bandPass({2400, 600}, 1.5).lowPass(4500).struck(0.006), -1},
                    {crackle(5, 0.15), -11}});
}

Signal magicOnStone() {
    return layered({{thud(95, 0.26)},
                    {sine(0.15, {620, 260, 150}).struck(), -4},
                    {noise(0.3).lowPass({2600, 400}).struck(0.005), -3},
                    {rubble(6, 0.25), -7, 0.04}});
}

Signal rageKindled() {
    Orchestra band;
    return layered({{voice({0.8, {75, 115, 125, 110, 80}, kOh, kAh, 1.35, 0.85, 0.3}).driven(2), 0, 0.06},
                    {band.phrase(Instrument::Trombone, 0.1, "d2+a2+d3!:6"), -3},
                    {thud(62, 0.45), -1},
                    {whoosh(0.7, {250, 1100, 600}, 1), -8}});
}

// The counterpart of `rageKindled`: voice and whoosh sink here instead of swelling, and the thud
// waits until 0.62, near the end of the 0.9 s groan.
Signal rageSpent() {
    return layered({{voice({0.9, {135, 110, 80, 55}, kAh, kOo, 1.35, 0.75, 0.35})},
                    {whoosh(1.0, {2200, 700, 250}, 1.5), -6},
                    {thud(58, 0.5), 0, 0.62}});
}

} // namespace

// Functions without parameters go in by name; those with parameters need a lambda to fix their
// numbers. Variants of one sound differ by pitch, and for the bows also by flight time.
std::vector<Cue> combatCues() {
    return {
        {"hit_1", kConstant, kField, swordOnMail},
        {"hit_2", kConstant, kField, swordOnShield},
        {"crit_1", kOccasional, kField, [] { return criticalBlow(930); }},
        {"crit_2", kOccasional, kField, [] { return criticalBlow(720); }},
        {"bow_1", kConstant, kField, [] { return bowShot(147, 0.2); }},
        {"bow_2", kConstant, kField, [] { return bowShot(165, 0.17); }},
        {"bow_3", kConstant, kField, [] { return bowShot(131, 0.24); }},
        {"bow_4", kConstant, kField, [] { return bowShot(185, 0.19); }},
        {"bow_5", kConstant, kField, [] { return bowShot(156, 0.27); }},
        {"staff_1", kConstant, kField, [] { return staffShot(392); }},
        {"staff_2", kConstant, kField, [] { return staffShot(494); }},
        {"staff_3", kConstant, kField, [] { return staffShot(587); }},
        {"unit_hit_1_unit", kConstant, kClose, arrowInBody},
        {"unit_hit_1_bld", kConstant, kField, arrowInTimber},
        {"unit_hit_2_unit", kConstant, kField, magicOnBody},
        {"unit_hit_2_bld", kConstant, kField, magicOnStone},
        {"enraged_in", kMomentous, kHall, rageKindled},
        {"enraged_out", kOccasional, kHall, rageSpent},
    };
}

} // namespace bake::sound
