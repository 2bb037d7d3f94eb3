#pragma once

#include "rules/game_data.hpp"
#include "rules/levels.hpp"
#include "rules/perks.hpp"

namespace dunmarrow {

// The shipped tables. Start-up fills them one by one, and nothing changes them afterwards.
struct Content {
    Levels maps;
    GameData data_xml;
    PerkTable perks;
};

} // namespace dunmarrow
