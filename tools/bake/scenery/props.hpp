#pragma once

#include "scenery/palette.hpp"
#include "studio/model.hpp"

// Small things that buildings, lairs and decors share. What moves loops as `phase` runs from 0 to 1.
namespace bake::scenery {

struct Blaze {
    unsigned heart, tip;
};
constexpr Blaze kFire{0xffe270, 0xff5a1c}, kGhostFire{0x9cf088, 0x18a858};

void flame(Model& m, const mat4& place, float phase, Blaze blaze = kFire);
void smoke(Model& m, const mat4& place, float phase, unsigned colour = 0xf0eef2);
void brazier(Model& m, const mat4& place, float phase, Blaze blaze = kFire);
void cauldron(Model& m, const mat4& place, float phase);

// A chiselled boulder, sunk a little into the ground.
void rock(Model& m, const mat4& place, const Material& stone, vec3 half, int seed);
// `count` stones of about `size`, strewn over a ring between the two radii of `ring`.
void rubble(Model& m, const mat4& place, const Material& stone, vec2 ring, float size, int count);
void crystals(Model& m, const mat4& place, unsigned colour);

void barrel(Model& m, const mat4& place);
void crate(Model& m, const mat4& place);
void sack(Model& m, const mat4& place);
void wheel(Model& m, const mat4& place, float radius);
void coinHeap(Model& m, const mat4& place, float radius);
void sword(Model& m, const mat4& place);
void shield(Model& m, const mat4& place, const Material& field);

void skull(Model& m, const mat4& place, const Material& eyes = kGloom);
void hornedSkull(Model& m, const mat4& place);
void bone(Model& m, const mat4& place);
void glaringEyes(Model& m, const mat4& place, const Material& light = kEmber);
void headstone(Model& m, const mat4& place);
void graveCross(Model& m, const mat4& place);
// An upright cobweb around its place.
void cobweb(Model& m, const mat4& place, float radius);

// A sharpened log.
void stake(Model& m, const mat4& place, float height);
// Stakes side by side from one point of the ground to another.
void palisade(Model& m, const mat4& place, vec2 from, vec2 to, float height);
// A cone of hides over poles, open to the front.
void tent(Model& m, const mat4& place, const Material& hide, float radius, float height);

} // namespace bake::scenery
