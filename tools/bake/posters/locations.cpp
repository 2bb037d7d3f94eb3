/*
 * Dresses a film set for each region by scattering small lists of models over bands of depth. The
 * first mark gives a band's near edge and the scale, the second its far edge; large growth stands
 * far back and small things nearer.
 */
#include "posters/locations.hpp"

#include "scenery/ornaments.hpp"
#include "scenery/plants.hpp"

namespace bake::posters {

using namespace scenery;

void farmland(FilmSet& set) {
    set.scatter({oak(), oak(kDeepLeaves, 2), pine()}, 14, {-1.1f, 1000}, {1.1f, 1700});
}

void forest(FilmSet& set) {
    set.scatter({oak(kDeepLeaves), pine(), pine(kNeedles, 2)}, 16, {-1.2f, 230, 0, 1.5f}, {1.2f, 750});
    set.scatter({ferns(), toadstools(kScarlet, 1)}, 7, {-1, 50}, {1, 170});
}

void swamp(FilmSet& set) {
    // The pond comes first because scatter only avoids clearings that already exist.
    set.pond({0.3f, 110, 0, 1.3f}, rgb(0x3c8468));
    set.scatter({willow(), deadTree(), deadTree(2)}, 9, {-1.2f, 300, 0, 1.3f}, {1.2f, 850});
    set.scatter({reeds(0)}, 9, {-1, 40}, {1, 220});
}

void graveyard(FilmSet& set) {
    set.scatter({deadTree(), deadTree(2)}, 6, {-1.1f, 400}, {1.1f, 900});
    // Kinds are picked evenly, so listing the grave twice makes it twice as likely as the crosses.
    set.scatter({grave(), crosses(), grave()}, 11, {-1.1f, 90}, {1.1f, 330});
}

void badlands(FilmSet& set) {
    set.scatter({crag(kRedRock, 1), crag(kRedRock, 2)}, 8, {-1.1f, 700, 0, 1.5f}, {1.1f, 1400});
    set.scatter({boulders(kRedRock, 0.6f), bonePile()}, 5, {-1, 90}, {1, 300});
}

void mountainside(FilmSet& set) {
    set.scatter({crag(kBasalt, 1), crag(kBasalt, 2)}, 9, {-1.2f, 450, 0, 1.5f}, {1.2f, 1200});
    set.scatter({boulders(kBasalt, 0.7f), fumarole(0.3f)}, 5, {-1, 130}, {1, 380});
}

} // namespace bake::posters
