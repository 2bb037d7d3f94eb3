#pragma once

#include "studio/model.hpp"

// Where the enemy comes from, and the towers that guard it.
namespace bake::scenery {

// Animals.
Model ratBurrow();
Model ratSewer();
Model spiderNest();

// The undead.
Model barrow();
Model crypt();
Model vampireManor();
Model witchHut();
Model boneTower();

// Goblins.
Model goblinHut();
Model goblinFort();
Model orcHall();
Model goblinTower();

// Monsters.
Model trollCave();
Model harpyRoost();
Model medusaTemple();
Model minotaurGate();
Model dragonLair();

// Dark elves.
Model elfTree();
Model moonGate();
Model thornTower();

} // namespace bake::scenery
