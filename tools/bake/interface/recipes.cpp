/*
 * Registers a recipe for each group of interface pictures; a recipe fills an Album of its own when
 * it runs, so groups share no pictures.
 */
#include "core/recipe.hpp"
#include "interface/album.hpp"

namespace bake::interface {

void addRecipes(Cookbook& book) {
    const auto add = [&](const char* name, void (*fill)(Album&)) {
        // Copies the pointer, since the parameter is gone once add returns.
        book.add(name, [fill](Output& out) {
            Album album;
            fill(album);
            album.bake(out);
        });
    };
    add("frames", addFrames);
    add("buttons", addButtons);
    add("badges", addBadges);
    add("flags", addFlags);
    add("items", addItems);
    add("spells", addSpells);
    add("perks", addPerks);
    add("achievements", addAchievements);
    add("annex", addAnnex);
    add("more_games", addMoreGames);
}

} // namespace bake::interface
