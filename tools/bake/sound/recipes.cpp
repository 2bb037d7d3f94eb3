/*
 * Registers every track and cue as a recipe that masters the sound, encodes it as MP3 and writes
 * it under its own name. Scores and cues are built here, while mastering and encoding wait inside
 * the recipe.
 */
#include "core/recipe.hpp"
#include "sound/mastering.hpp"
#include "sound/mp3.hpp"
#include "sound/music.hpp"

namespace bake::sound {
namespace {

// The source is a score or a cue.
void addSound(Cookbook& book, const std::string& name, const auto& source) {
    // Captures by value, so that the recipe does not refer to the caller's temporaries.
    book.add(name, [=](Output& out) { out.file("sounds/" + name + ".mp3", encodeMp3(master(source))); });
}

} // namespace

void addRecipes(Cookbook& book) {
    addSound(book, "music_main1", theGreenVale());
    addSound(book, "music_main2", lanternsAtDusk());
    addSound(book, "music_game1", bannersForward());
    addSound(book, "music_game2", overTheGoblinHills());
    for (const auto& cues : {interfaceCues(), combatCues(), deathCues(), spellCues()})
        for (const Cue& cue : cues)
            addSound(book, cue.name, cue);
}

} // namespace bake::sound
