#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Shell;

// The two questions through which gold is spent on the city's buildings. A yes reopens the city on the building.
void buyBuilding(Shell& shell, ModalHost& parent, const std::string& type);
void upgradeBuilding(Shell& shell, ModalHost& parent, const std::string& type);

int uprgadeGetPrice(const Shell& shell, std::string_view type);

} // namespace dunmarrow
