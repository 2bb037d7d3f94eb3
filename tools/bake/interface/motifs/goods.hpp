/*
 * Offers drawings of goods that share one calling form. Each takes its Brush by value, already
 * placed, sized and turned by the caller, and Finish parameters let the caller choose materials.
 * Those that need only a Brush, such as horn, fit the Drawing type and can be handed over by name.
 */
#pragma once

#include "interface/relief.hpp"

// Treasure, tools and things of the town, each upright in the square from -50 to 50.
namespace bake::interface {

void coin(Brush b, const Finish& metal);
void coinPile(Brush b, const Finish& metal);
void sack(Brush b, const Finish& cloth, const Finish& metal);
void chest(Brush b, const Finish& contents);
void crown(Brush b);
void jewel(Brush b, const Finish& stone);
void fingerRing(Brush b, const Finish& band, const Finish& stone);
void cup(Brush b, const Finish& metal);
void medal(Brush b, const Finish& metal, const Finish& ribbon);
void laurel(Brush b, const Finish& leaves);
void potion(Brush b, const Finish& liquid);
void closedBook(Brush b, const Finish& cover, const Drawing& emblem);
void openBook(Brush b, const Finish& cover);
void scroll(Brush b);
void padlock(Brush b);
void hourglass(Brush b);
void anvil(Brush b);
void spanner(Brush b);
void bomb(Brush b);
void horn(Brush b);
void die(Brush b);
void cottage(Brush b);
void tower(Brush b);
void stall(Brush b);
void gravestone(Brush b);
void foldedMap(Brush b);

} // namespace bake::interface
