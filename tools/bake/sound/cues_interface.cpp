/*
 * Synthesises the sounds of buttons, money, training, building and the end of a battle, and lists
 * them as cues. Struck and noisy parts come from the synthesis functions, while tunes are written
 * as text and played by an `Orchestra` that each tuned builder makes for itself. In a phrase, `+`
 * joins notes into a chord, `r` rests and `:n` gives a length in steps; a note without a number
 * keeps the length before it. Several parts join a tune by a delay counted in its steps, so tune
 * and delays must be changed together.
 */
#include "sound/cue.hpp"
#include "sound/orchestra.hpp"
#include "sound/synthesis.hpp"

// Buttons, purchases, silver and results. The tuned ones are in D, the key of the first theme.
namespace bake::sound {
namespace {

using enum Instrument;
using enum Material;

// The second knock is higher than the first, 587 to 880, which makes it sound like a yes; `denial`
// steps down instead.
Signal approval() {
    return layered({{ring(Wood, 587, 0.07)}, {ring(Wood, 880, 0.09), -2, 0.035}, {snap(2400, 0.015), -12}});
}

// Also the sound of leafing through a list, so it must not scold.
Signal denial() {
    // The drop from 440 to 330 says no, and soft wood keeps it gentle.
    return layered({{ring(Wood, 440, 0.08)}, {ring(Wood, 330, 0.11), -1, 0.06}, {snap(1500, 0.02), -12}});
}

Signal pageTurn() {
    return layered({{whoosh(0.14, {1400, 3200}, 1).fluttered(55, 0.5), -5}, {ring(Glass, 880, 0.28), 0, 0.04}});
}

// The parts share one step and reach the final chord together after 18 steps, about 2.07 s. The
// trumpet gets there by 1+1+1+3+2+1+3+2+1+3. Crash and harp are delayed by the same 18 steps, so a
// change to the length of one part must be made in the others.
Signal victory() {
    Orchestra band;
    constexpr double step = 0.115;
    return layered({{band.phrase(Trumpet, step, "a4:1 a4 a4 d5:3 a4:2 d5:1 f#5:3 g5:2 f#5:1 e5:3 f#5+a5!:10")},
                    {band.phrase(Horns, step, "r:3 d4+f#4:6 d4+a4:3 d4+b4 c#4+a4 d4+f#4+a4:10"), -3},
                    {band.phrase(Strings, step, "r:3 d2+d3:9 g2+g3:3 a2+a3 d2+d3+a3+d5:10"), -5},
                    {band.phrase(Timpani, step, "r:3 d3:6 d3:3 g2 a2:1 a2 a2 d3!:8"), -4},
                    {band.phrase(Percussion, step, "crash:12"), -11, 18 * step},
                    {band.phrase(Harp, 0.05, "d4 f#4 a4 d5 f#5 a5 d6"), -9, 18 * step}});
}

// Slower than the victory and in D minor. Horns, strings and timpani each fill 12 steps before the
// last chord, where the bell joins at 2.64 s.
Signal defeat() {
    Orchestra band;
    constexpr double step = 0.22;
    return layered({{band.phrase(Horns, step, "a4:3 g4:1 f4:2 d4 e4:2 c#4 d4:6")},
                    {band.phrase(Strings, step, "d3+a3+f4:4 bb2+f3+d4 a2+e3+a3 d2+d3+f3+a3:6"), -3},
                    {band.phrase(Timpani, step, "d3:8 a2?:4 d3:4"), -6},
                    {band.phrase(Bells, step, "d4:5"), -11, 12 * step}});
}

Signal missionChosen() {
    Orchestra band;
    return layered({{band.phrase(Horns, 0.11, "a3:1 d4+a4:3")},
                    {thud(85, 0.3), -3},
                    {whoosh(0.22, {900, 2600}, 1).fluttered(40, 0.5), -9}});
}

Signal levelUp() {
    Orchestra band;
    return layered({{band.phrase(Celesta, 0.065, "d5 f#5 a5 d6+f#6:3")},
                    {band.phrase(Harp, 0.065, "d4 a4 d5 a5"), -3},
                    {sparkle(6, 0.4), -15, 0.2}});
}

// One gulp is two bubbles, the second higher, and it is used twice. The cork pops first, the gulps
// follow at 0.11 and 0.28, and the glass rings last.
Signal potion() {
    const Signal gulp = layered({{bubble(240)}, {bubble(390), -6, 0.04}});
    return layered(
        {{sine(0.04, {900, 420}).struck(), -3}, {gulp, 0, 0.11}, {gulp, -1, 0.28}, {ring(Glass, 1760, 0.4), -9, 0.44}});
}

Signal silver() {
    return layered({{ring(Coin, 1976, 0.14), -2}, {ring(Coin, 2637, 0.32), 0, 0.06}, {coins(3, 0.14), -8, 0.02}});
}

// `coinCount` changes how densely the coins fall, not how long, since they share the same 0.32 s.
Signal purse(int coinCount, double pitch) {
    return layered({{coins(coinCount, 0.32)}, {thud(pitch, 0.1), -5}, {whoosh(0.16, {700, 1500}, 1), -11}});
}

// Two overlapping saw strokes end by 0.37, then three hammer blows follow 0.2 s apart. The last is
// the highest and loudest, to close the figure.
Signal hammering() {
    const auto blow = [](double pitch) {
        return layered({{ring(Wood, pitch, 0.13)}, {ring(Steel, pitch * 5, 0.08), -9}, {thud(130, 0.09), -4}});
    };
    const auto sawStroke = [](double pitch) { return whoosh(0.2, {pitch, pitch * 1.3}).fluttered(75, 0.9); };
    return layered({{sawStroke(1300), -7},
                    {sawStroke(1700), -7, 0.17},
                    {blow(330), -2, 0.4},
                    {blow(345), -2, 0.6},
                    {blow(392), 0, 0.8}});
}

// The horns enter at 0.12 and reach their third chord two steps of 0.12 later, at 0.36, just when
// the bell strikes.
Signal buildingDone() {
    Orchestra band;
    return layered({{thud(90, 0.25), -2},
                    {ring(Wood, 294, 0.15), -4},
                    {band.phrase(Horns, 0.12, "d4+f#4:1 e4+g4 f#4+a4:5"), 0, 0.12},
                    {band.phrase(Bells, 0.1, "d5:4"), -5, 0.36}});
}

Signal mageReady() {
    Orchestra band;
    return layered({{band.phrase(Harp, 0.04, "d4 e4 g#4 a4 c#5 e5 g#5 a5")},
                    {band.phrase(Choir, 0.1, "a4+e5:7"), -4, 0.1},
                    {sparkle(8, 0.5), -13, 0.25}});
}

// The trumpet's long note comes one step of 0.09 after its entry at 0.18, at 0.27, by which time
// the blade is already ringing.
Signal soldierReady() {
    Orchestra band;
    return layered({{whoosh(0.24, {2200, 4600}, 7), -6},
                    {ring(Steel, 1480, 0.6), -6, 0.16},
                    {band.phrase(Percussion, 0.06, "snare? snare? snare? snare!"), -5},
                    {band.phrase(Trumpet, 0.09, "a4:1 d5:4"), 0, 0.18}});
}

// The order tells the story: latch, creaking lid, the thud as the creak ends at 0.36, then coins
// and chime almost at once.
Signal chest() {
    Orchestra band;
    return layered({{ring(Steel, 900, 0.07), -4},
                    {creak(0.3, {45, 80, 130}), -5, 0.06},
                    {thud(120, 0.14), -2, 0.36},
                    {coins(7, 0.35), -7, 0.38},
                    {band.phrase(Celesta, 0.06, "a5 d6 f#6"), 0, 0.4}});
}

} // namespace

// The two purses differ in coins and weight: more coins go with a lower thud.
std::vector<Cue> interfaceCues() {
    return {
        {"click_approve", kFrequent, kClose, approval},
        {"click_deny", kFrequent, kClose, denial},
        {"tooltip_or_message", kFrequent, kClose, pageTurn},
        {"map_win", kMomentous, kHall, victory},
        {"map_lost", kMomentous, kHall, defeat},
        {"select_mission", kOccasional, kField, missionChosen},
        {"unit_levelup", kOccasional, kField, levelUp},
        {"unit_potion_drink", kFrequent, kClose, potion},
        {"gold", kConstant, kField, silver},
        {"taxed_1", kFrequent, kClose, [] { return purse(7, 170); }},
        {"taxed_2", kFrequent, kClose, [] { return purse(10, 140); }},
        {"building_starts", kOccasional, kField, hammering},
        {"building_completed", kOccasional, kHall, buildingDone},
        {"mage_unit_ready", kOccasional, kHall, mageReady},
        {"physic_unit_ready", kOccasional, kField, soldierReady},
        {"open_chest", kOccasional, kField, chest},
    };
}

} // namespace bake::sound
