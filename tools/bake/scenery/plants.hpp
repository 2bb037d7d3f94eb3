#pragma once

#include "scenery/palette.hpp"
#include "studio/model.hpp"

// Trees and undergrowth. The same seed grows the same plant.
namespace bake::scenery {

// The colours of a crown's top and of its underside.
struct Leaves {
    unsigned light, dark;
};
constexpr Leaves kSummerLeaves{0x9bd043, 0x2c7a3c}, kDeepLeaves{0x5cb04a, 0x185640}, kSpringLeaves{0xd0e35a, 0x58a03c},
    kAutumnLeaves{0xffc23c, 0xbf4424}, kBlossom{0xffdbe8, 0xdc7aa6}, kDuskLeaves{0xc07ae8, 0x45287c},
    kSwampLeaves{0xa3b356, 0x35583c}, kNeedles{0x4fa65a, 0x14503e}, kSnowyNeedles{0xf2f8ff, 0x256054};

// A ragged ball of leaves around its place.
void foliage(Model& m, const mat4& place, Leaves leaves, float radius, int seed);
// A bent trunk on spreading roots.
void trunk(Model& m, const mat4& place, const Material& bark, float radius, float height);
void grassTuft(Model& m, const mat4& place, Leaves leaves, float height, int seed);
void flower(Model& m, const mat4& place, unsigned petals, float height);
void toadstool(Model& m, const mat4& place, const Material& cap);
void fern(Model& m, const mat4& place, float reach);

// About 125 units tall.
Model oak(Leaves leaves = kSummerLeaves, int seed = 1);
Model pine(Leaves needles = kNeedles, int seed = 1);
Model birch();
// A low tree, hung with fruit of that colour.
Model orchardTree(Leaves leaves, unsigned fruit);
Model willow();
Model deadTree(int seed = 1, const Material& bark = kDeadBark);
// A bush, dotted with berries or blooms of that colour.
Model bush(Leaves leaves, unsigned dots);
// They sway once as `phase` runs from 0 to 1.
Model reeds(float phase);
Model brambles();

} // namespace bake::scenery
