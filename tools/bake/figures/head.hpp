#pragma once

#include "figures/biped.hpp"
#include "figures/palette.hpp"

// Faces, hair and hats. All are made for a head that is a ball of radius 10.
namespace bake::figures {

// A place on the skin of the head, facing out of it: so many degrees round from the nose, and up.
mat4 onHead(const mat4& head, float round, float up, float radius = 10);

struct Eye {
    Material iris = matte(0x3a2a20); // one that glows fills the eye
    float size = 1;
    float frown = 0; // degrees that the brow slopes down to the nose
    Material brow = kDarkLeather;
};
// An eye with its brow, on the `side` of a face, looking along -y; shut in death.
void eye(Model& m, const mat4& place, float side, const Eye& look, const Motion& motion);

enum class Mouth { none, smile, grim, lips, fangs, grin };

struct Face {
    Material skin = kSkin;
    Eye eye{};
    Mouth mouth = Mouth::smile;
    float nose = 1;
    float ears = 0; // the length of pointed ears; 0 for round ones
};
void face(const Biped& b, const Face& look);
void skull(const Biped& b, const Material& eyeLight);
// A small skull as an ornament.
void trophySkull(Model& m, const mat4& place, const Material& eyeLight);
// A heavy underbite with two tusks.
void tuskedJaw(const Biped& b, const Material& skin, float tusk);

// What covers the head from the crown down, to so many degrees at the brow, the ears and the nape.
struct Cap {
    float brow = 62, ears = 95, nape = 125;
    float radius = 11;
    float fringe = 0; // degrees of jagged edge
};
void cap(const Biped& b, const Material& material, const Cap& cut);
void rimmedCap(const Biped& b, const Material& material, const Material& rim, const Cap& cut);
void hair(const Biped& b, const Material& material);
// Hair that falls down the back: alone, for under a helmet, or with the rest.
void tresses(const Biped& b, const Material& material, float length);
void longHair(const Biped& b, const Material& material, float length);
void spikyHair(const Biped& b, const Material& material, float length);
// A tail of hair or a plume that springs from `root` and swings behind.
void plume(const Biped& b, const Material& material, vec3 root, float rise, float drop, float thickness);
void beard(const Biped& b, const Material& material, float length, float width = 6.5f);
void moustache(const Biped& b, const Material& material, float span);
void hood(const Biped& b, const Material& cloth, const Material& rim, float peak);
void pointedHat(const Biped& b, const Material& felt, const Material& band, float brim, float height);
void crown(const Biped& b, const Material& metal, const Material& jewel, float height);
// A pair of horns from the temples, through `bend` to `tip` on the +x side.
void horns(Model& m, const mat4& head, const Material& horn, vec3 bend, vec3 tip, float thickness);
void feather(Model& m, const mat4& place, const Material& vane, float length);

} // namespace bake::figures
