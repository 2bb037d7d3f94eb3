#pragma once

#include "figures/motion.hpp"
#include "studio/model.hpp"

#include <string_view>
#include <vector>

namespace bake::figures {

// Adds a figure to the model, standing at `place` at its size on the field. Returns the place of its head, scaled
// so that a ball of radius 10 is what a portrait should frame.
using Sculpt = mat4 (*)(Model& m, const mat4& place, const Motion& motion);

// What a figure passes for while it lies in ambush.
enum class Disguise { none, grave, bush, boulder, stump };

struct Role {
    std::string_view id; // a unit type of the catalogue, or an extra of the story
    Sculpt sculpt;
    Disguise disguise = Disguise::none;
};

// Throws for an id that nobody plays.
const Role& role(std::string_view id);

// Adds that figure at one moment of an act; returns its head.
mat4 pose(Model& m, const mat4& place, std::string_view id, Act act = Act::idle, float t = 0);

// The troupes that make up the cast.
std::vector<Role> soldiers();
std::vector<Role> archers();
std::vector<Role> casters();
std::vector<Role> townsfolk();
std::vector<Role> goblins();
std::vector<Role> undead();
std::vector<Role> monsters();
std::vector<Role> trees();
std::vector<Role> beasts();
std::vector<Role> dragons();
std::vector<Role> spirits();

} // namespace bake::figures
