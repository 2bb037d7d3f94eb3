#pragma once

#include "figures/biped.hpp"

// Trunks, limbs and the clothes that hang on them.
namespace bake::figures {

void torso(const Biped& b, const Material& cloth);
// A broad bare chest.
void brawn(const Biped& b, const Material& skin, const Material& belly);
void arms(const Biped& b, const Material& upper, const Material& lower, const Material& hand);
// Arms in the wide sleeves of a robe.
void sleeves(const Biped& b, const Material& cloth, const Material& cuff, const Material& hand);
void legs(const Biped& b, const Material& hose, const Material& boot);
void claws(const Biped& b, const Material& nail, float length);
// Ribs, spine and bare limbs.
void bones(const Biped& b);

struct Skirt {
    Material cloth, hem;
    float length = 7; // from the waist; a robe is 17
    float flare = 2.5f;
    float tatters = 0; // the depth of the rips in its hem
};
void skirt(const Biped& b, const Skirt& cut);
void belt(const Biped& b, const Material& strap, const Material& buckle);
// A strap from one shoulder to the other hip.
void baldric(const Biped& b, const Material& strap);
// A cloth that hangs down the chest and below the belt, with a badge.
void tabard(const Biped& b, const Material& cloth, const Material& badge);
void pauldrons(const Biped& b, const Material& plate, const Material& rim, float size, float spike = 0);
void collar(const Biped& b, const Material& cloth, float thickness = 2.6f);
// A stiff collar that stands up behind the head.
void highCollar(const Biped& b, const Material& outside, const Material& lining, float height);

struct Cape {
    Material cloth, lining;
    float length = 25, spread = 5, tatters = 0;
};
void cape(const Biped& b, const Cape& cut);

// Wings spread along +x from `shoulder`, about 30 units long; mirror the place for the other side.
void batWing(Model& m, const mat4& shoulder, const Material& skin, const Material& bone, float flap);
void featheredWing(Model& m, const mat4& shoulder, const Material& coverts, const Material& quills, float flap);

// A saw-tooth from 0 to 1 and back, `teeth` times over the unit range.
inline float zigzag(float along, float teeth) {
    return std::abs(2 * fract(along * teeth) - 1);
}

} // namespace bake::figures
