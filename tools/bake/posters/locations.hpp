#pragma once

#include "posters/film_set.hpp"

namespace bake::posters {

// Each dresses a set with what grows and lies about in one part of the kingdom, leaving the foreground clear.
void farmland(FilmSet& set);
void forest(FilmSet& set);
void swamp(FilmSet& set);
void graveyard(FilmSet& set);
void badlands(FilmSet& set);
void mountainside(FilmSet& set);

} // namespace bake::posters
