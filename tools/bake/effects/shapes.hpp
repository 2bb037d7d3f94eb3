#pragma once

#include "effects/motion.hpp"
#include "effects/sketch.hpp"

// The strokes that effects are drawn with. They are white unless told otherwise, ready for Sketch::light.
namespace bake::effects {

constexpr Colour white(float alpha = 1) {
    return rgb(0xffffff, alpha);
}

constexpr vec2 kChest{0, -26};

// A spot that fades towards its rim.
void glow(Canvas& canvas, vec2 centre, vec2 radii, Colour colour = white());
void glint(Canvas& canvas, vec2 centre, float size);
// A stroke along a path from 0 (its tail, a point) to 1 (its head), thickest near the head.
void ribbon(Canvas& canvas, float width, const std::function<vec2(float)>& path, Colour colour = white());
void streak(Canvas& canvas, vec2 tail, vec2 head, float width, Colour colour = white());
// A wavering tongue of flame; the phase is in turns.
void flame(Canvas& canvas, vec2 foot, float width, float height, float phase);
// Streaks flying apart.
void burst(Canvas& canvas, vec2 centre, int count, float radius, float time);
// Glints drifting up from a circle on the ground.
void risingGlints(Canvas& canvas, const std::vector<Mote>& motes, float radius, float height, float size);
void crackedLine(Canvas& canvas, vec2 from, vec2 to, float width, int seed, Colour colour = white());
void skull(Canvas& canvas, vec2 centre, float radius, float gape);
// A broken piece of something solid, outlined like the figures.
void shard(Canvas& canvas, vec2 centre, vec2 size, float turns, Colour colour);
// A faceted spike of ice or wood, lit from the left.
void spike(Canvas& canvas, vec2 foot, vec2 tip, float width, const Palette& palette, float opacity = 1);

// These lie on the ground, around the spot.
void groundRing(Canvas& canvas, float radius, float width, Colour colour = white());
// A band of runes between two rings.
void runeRing(Canvas& canvas, float radius, int runes, float turns);
// A star drawn in one line, joining every `skip`-th of its points.
void starSigil(Canvas& canvas, float radius, int points, int skip, float turns);
// An upright shaft of light, fading with height and towards its sides.
void shaft(Canvas& canvas, float radius, float height, Colour colour = white());

} // namespace bake::effects
