#pragma once

#include "scenery/palette.hpp"
#include "studio/model.hpp"

// The things other than trees that stand about a battlefield. What moves loops as `phase` runs from 0 to 1.
namespace bake::scenery {

// Fences, walls and palisades are this long, along x.
constexpr float kFenceLength = 80;

// Farmland.
Model fence();
Model stoneWall();
Model haystack();
Model hayCart();
Model scarecrow();
Model well();
Model signpost();
Model stores();
Model pumpkins();
Model sunflowers();
Model marketStall();
Model royalStandard(float phase);

// Forest and swamp.
Model stump();
Model fallenLog();
Model ferns();
Model toadstools(const Material& cap, float size);
Model runeStone();
Model ruinedArch();
Model wisps(float phase);
Model witchCauldron(float phase);

// Graveyard.
Model grave();
Model crosses();
Model sarcophagus();
Model ironFence();
Model obelisk();
Model bonePile();
Model webbedStumps();
Model standingBrazier(float phase, bool ghostly);

// Goblin camp.
Model campTent(const Material& hide);
Model stakeWall();
Model barricade();
Model totem();
Model warDrum();
Model cage();
Model campfire(float phase);

// Mountains.
Model boulders(const Material& stone, float size);
Model crag(const Material& stone, int seed);
Model crystalRock(unsigned colour);
Model ribcage();
Model fumarole(float phase);
Model treasure();

} // namespace bake::scenery
