/*
 * Offers signs that leave different choices to the caller: a Finish where the material varies, a
 * bare colour where the sign is mostly light, or nothing.
 */
#pragma once

#include "interface/relief.hpp"

// Elements, light and the signs of magic, each upright in the square from -50 to 50.
namespace bake::interface {

void facetedStar(Brush b, const Finish& finish);
void sparkle(Brush b, unsigned colour);
void rays(Brush b, unsigned colour);
void burst(Brush b);
void orb(Brush b, const Finish& glass);
// The default serves direct calls only. A Drawing passes just a Brush, so flame must be wrapped in
// a lambda to become one.
void flame(Brush b, const Finish& fire = glossy(0xff9a2a, 0xe8381c));
void bolt(Brush b);
void cloud(Brush b, const Finish& vapour);
void whirlwind(Brush b);
void snowflake(Brush b);
void droplet(Brush b, const Finish& liquid);
void heart(Brush b, const Finish& finish);
void healingCross(Brush b, const Finish& finish);
void ankh(Brush b, const Finish& finish);
void leaf(Brush b);
void wings(Brush b, const Finish& feathers);
void halo(Brush b);
void pointer(Brush b, const Finish& finish);
void cycle(Brush b, const Finish& finish);
void crosshair(Brush b, const Finish& finish);

} // namespace bake::interface
