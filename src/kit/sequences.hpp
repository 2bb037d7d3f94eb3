#pragma once

#include "kit/game_art.hpp"

namespace dunmarrow {

// Loop counts.
inline constexpr int kPlayForever = 0;
inline constexpr int kPlayOnce = 1;

// Cuts a sheet into animations by its frame names.

// A unit's own animations, and the reload, pause and per-side ones derived from them.
UnitArt buildUnitArt(std::shared_ptr<const Sheet> sheet, std::string_view unitId);

Sequences buildSharedSequences(const Sheet& sheet, std::string_view sheetName, int loopCount);

} // namespace dunmarrow
