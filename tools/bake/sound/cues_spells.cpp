/*
 * Synthesises the sounds of the spells and lists them as cues. The tuned spells play phrases
 * through a local `Orchestra` over rings and sparkles, while the elemental ones are shaped from
 * noise, rumbles and crackles. Several spells unfold in stages, with later parts delayed to meet
 * an impact or a change of chord. Changing the length of an early part therefore means checking
 * the delays after it.
 */
#include "sound/cue.hpp"
#include "sound/orchestra.hpp"
#include "sound/synthesis.hpp"

// Kind magic rises on harp and choir; ill magic sinks and beats; the elements are noise.
namespace bake::sound {
namespace {

using enum Instrument;

// The two glass notes, 880 and 1319, lie a fifth apart and favour neither a kind nor an ill spell.
Signal anySpell() {
    return layered({{whoosh(0.45, {400, 2400, 1500}, 3)},
                    {ring(Material::Glass, 880, 0.6), -2, 0.12},
                    {ring(Material::Glass, 1319, 0.6), -4, 0.18},
                    {sparkle(5, 0.35), -12, 0.2}});
}

Signal blessing() {
    Orchestra band;
    return layered({{band.phrase(Choir, 0.1, "d4+a4+d5+f#5:8")},
                    {ring(Material::Glass, 1175, 1.1), -4},
                    {sparkle(9, 0.7), -14, 0.1}});
}

// Everything sinks: each voice of the choir drops a semitone from the first chord to the second,
// while the tone falls from 330 to 110 and its beating slows from 15 to 6.
Signal curse() {
    Orchestra band;
    return layered({{band.phrase(Choir, 0.1, "eb3+a3+eb4:3 d3+g#3+d4:5")},
                    {sine(0.9, {330, 247, 110}).fluttered({15, 6}, 0.8).struck(0.08), -4},
                    {whoosh(0.8, {2200, 700, 250}, 4), -5},
                    {thud(65, 0.4), -4}});
}

// The curve starts and ends at zero, so the tone swells in and fades out under the harp without a
// click.
Signal healing() {
    Orchestra band;
    return layered({{band.phrase(Harp, 0.055, "a4 d5 e5 a5 d6")},
                    {sine(0.7, 587.3).fluttered(6, 0.3).shaped({0, 1, 0.6, 0.2, 0}), -8},
                    {sparkle(4, 0.3), -17, 0.2}});
}

// Healers cast this one all through a battle: two soft notes.
Signal lesserHealing() {
    return layered({{ring(Material::Glass, 880, 0.4)},
                    {ring(Material::Glass, 1175, 0.5), -1, 0.08},
                    {whoosh(0.35, {1200, 3000}, 3), -12}});
}

// The crack comes at once and the thunder just 0.04 s later, so the bolt seems to strike close by.
Signal lightning() {
    return layered({{snap(3000, 0.16).driven(3).lowPass(7000)},
                    {crackle(34, 0.35), -3},
                    {sine(0.22, {1500, 300, 90}).driven(5).fluttered(85, 0.8).struck(), -7},
                    {rumble(1.3, {1100, 300, 140}), -1, 0.04}});
}

// `impact` ties the stages together: the falling noise runs 0.03 s past it, leaving no gap before
// the thud and rumble, and the debris follows at 0.35 and 0.37.
Signal meteor() {
    constexpr double impact = 0.27;
    return layered(
        {{noise(impact + 0.03).bandPass({2600, 1300, 500}, 3).lowPass(4500).shaped({0, 0.4, 0.7, 1, 0.5}), -6},
         {thud(55, 0.7), 0, impact},
         {rumble(1.4, {2200, 400, 200, 110}), 0, impact},
         {rubble(14, 0.8), -10, impact + 0.08},
         {crackle(16, 0.9), -17, impact + 0.1}});
}

// The flies are a voice holding a wavering pitch, chopped 17 to 25 times a second until it buzzes.
Signal plague() {
    const Signal flies = voice({0.9, {190, 225, 200, 235, 185}, kEe, kEh, 1, 0.1, 0}).fluttered({17, 25}, 0.6);
    return layered(
        {{scattered(18, 0.85, 170, 620, bubble)}, {whoosh(1.0, {500, 1700, 900}, 1.2), -5}, {flies, -10, 0.1}});
}

// The reversed glass swells instead of dying away, leading into the chords. The choir enters at
// 0.1 and changes chord after 4 steps of 0.1 s, at 0.5, where the bell strikes.
Signal revival() {
    Orchestra band;
    return layered({{ring(Material::Glass, 587.3, 0.35).reversed(), -7},
                    {band.phrase(Harp, 0.045, "d3 a3 d4 f#4 a4 d5 f#5 a5 d6"), -2},
                    {band.phrase(Choir, 0.1, "g4+b4+d5:4 a4+d5+f#5:8"), 0, 0.1},
                    {band.phrase(Bells, 0.1, "d5:4"), -6, 0.5}});
}

// Two rumbles overlap, the second from 0.85, so the thunder rolls on instead of fading evenly.
Signal storm() {
    return layered({{whoosh(1.9, {300, 750, 480, 820, 350}, 6), -3},
                    {rumble(1.9, {700, 250, 330, 120}), 0, 0.2},
                    {rumble(1.2, {500, 140}), -4, 0.85},
                    {noise(1.9).bandPass(3800, 0.8).lowPass(6000).shaped({0, 1, 0.8, 0.4, 0}), -17}});
}

// A rising tone, a puff at 0.13 that hides its end, then the bleat at 0.28, once the change is
// done.
Signal sheepSpell() {
    const Cry bleat{0.55, {300, 345, 330, 335, 320, 325, 290}, kEh, kAh, 0.85, 0.2};
    return layered({{sine(0.16, {260, 520, 1250}).shaped({0, 1, 1, 0}), -5},
                    {noise(0.22).lowPass({2800, 350}).struck(0.004), -2, 0.13},
                    {sparkle(5, 0.25), -14, 0.14},
                    {voice(bleat).fluttered(11, 0.75), 0, 0.28}});
}

} // namespace

// `spell_sheal` is 4.5 decibels softer than `spell_heal` because it is heard far more often.
std::vector<Cue> spellCues() {
    return {
        {"spell_default", kFrequent, kHall, anySpell},     {"spell_bless", kOccasional, kHall, blessing},
        {"spell_curse", kOccasional, kHall, curse},        {"spell_heal", kOccasional, kHall, healing},
        {"spell_sheal", kConstant, kField, lesserHealing}, {"spell_lightning", kMomentous, kHall, lightning},
        {"spell_meteor", kMomentous, kField, meteor},      {"spell_plague", kOccasional, kField, plague},
        {"spell_revive", kOccasional, kHall, revival},     {"spell_storm", kOccasional, kHall, storm},
        {"spell_morph", kOccasional, kField, sheepSpell},
    };
}

} // namespace bake::sound
