#pragma once

#include "services/store.hpp"

namespace dunmarrow {

// Adds everything that the game sells, with its product id in every store.
void fillCatalogue(rezudAzereStore& shop);

// Hands over a purchased or restored item and saves the profile.
void storeGetItem(Game& game, const ShopItem& item);

} // namespace dunmarrow
