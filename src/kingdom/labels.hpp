#pragma once

// The small parts that the city's windows share. Sizes are in the parent's units.

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

inline constexpr double kIconFrameSide = 70;

// A centred line in the main font, drawn smaller when it would be wider than `room`.
Text& addLabel(const Shell& shell, Group& parent, std::string text, Point at, double fontSize, double room);

// A figure in the number font on a dark plate.
Text& addFigure(Group& parent, std::string text, Point at, double fontSize, Size plate, double plateAlpha);

// The two plates of a hero's icon: a figure across its foot, and a name above it that is at most `room` wide.
void addHeroBadge(Group& icon, std::string text, double fontSize);
void addNamePlate(Group& icon, std::string name, Font font, double fontSize, double room);

// The padlock that stands in for the portrait in a full-sized icon frame.
void addLockedPortrait(Group& icon);

// The badge with one picture for each level.
MovieClip& addLevelBadge(Group& parent, int level, Point at, double scale);

std::string buildingIconPath(const Shell& shell, std::string_view type); // another one while it is not built
std::string perkIconPath(std::string_view id);

} // namespace dunmarrow
