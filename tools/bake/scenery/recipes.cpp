/*
 * Draws the grass tiles and decorations and registers the scenery recipes, `bakeGrass` among them,
 * by name in the cookbook.
 */
#include "scenery/grass.hpp"
#include "scenery/pictures.hpp"

#include <fmt/format.h>

namespace bake::scenery {
namespace {

void bakeGrass(Output& out) {
    out.image("image/tiles/grass.png", grassTile(false));
    out.image("image/tiles/grass_add_1.png", grassTile(true));
    // The file names count from 1 while `grassDecor` counts from 0, so index 0 becomes
    // grass_decor_1.png.
    for (int index = 0; index < kGrassDecors; ++index)
        out.image(fmt::format("image/decor/grass_decor_{}.png", index + 1), grassDecor(index));
}

} // namespace

void addRecipes(Cookbook& book) {
    book.add("map", bakeMap);
    book.add("decors", bakeStandingDecors);
    book.add("ground", bakeGroundDecors);
    book.add("buildings", bakeBuildings);
    book.add("city", bakeCity);
    book.add("markers", bakeMarkers);
    book.add("grass", bakeGrass);
}

} // namespace bake::scenery
