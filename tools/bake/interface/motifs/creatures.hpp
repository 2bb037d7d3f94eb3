#pragma once

#include "interface/relief.hpp"

// Faces, limbs and beasts, each upright in the square from -50 to 50.
namespace bake::interface {

void skull(Brush b, const Finish& bone = kBone, unsigned eyes = 0);
void crossedBones(Brush b);
void eye(Brush b, const Finish& iris);
void hand(Brush b, const Finish& skin);
void fist(Brush b);
void footprint(Brush b, const Finish& finish);
void soldier(Brush b, const Finish& tunic);
void troop(Brush b);
void claws(Brush b);
void carapace(Brush b);
void ratFace(Brush b);
void goblinFace(Brush b);
void trollFace(Brush b, const Finish& hide);
void devilFace(Brush b);
void sheep(Brush b);
void snail(Brush b);
void ghost(Brush b);

} // namespace bake::interface
