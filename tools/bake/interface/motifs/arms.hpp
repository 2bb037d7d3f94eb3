#pragma once

#include "interface/relief.hpp"

// Weapons and armour. Like every motif they stand upright in the square from -50 to 50. A grade runs from 0, worn and
// plain, to kTopGrade, fit for a king.
namespace bake::interface {

inline constexpr int kTopGrade = 6;

// What things of one grade are made of.
struct Make {
    Finish body, trim, jewel;
};
Make makeOf(int grade);

Shape shieldShape();

void sword(Brush b, int grade);
void crossedSwords(Brush b, int grade);
void arrow(Brush b, const Finish& head, const Finish& feathers);
void bow(Brush b, int grade);
void axe(Brush b);
void hammer(Brush b);
void staff(Brush b, const Finish& shaft, const Drawing& head);
void shield(Brush b, const Finish& field, const Finish& rim);
void cuirass(Brush b, int grade);
void jerkin(Brush b, int grade);
void robe(Brush b, const Finish& cloth);
void hood(Brush b, const Finish& cloth);
void helmet(Brush b, const Finish& steel, const Finish& plume);
void hornedHelmet(Brush b, const Finish& steel, unsigned eyes);
void wizardHat(Brush b, const Finish& cloth);
void boot(Brush b);
void banner(Brush b, const Finish& cloth);
void target(Brush b);
void chevrons(Brush b, int count, const Finish& finish);

} // namespace bake::interface
