#pragma once

#include "core/maths.hpp"

#include <vector>

// The geography of the campaign map. Points are in the reference space that data/maps.xml uses for its markers,
// except that the file writes each y 200 lower than it is here.
namespace bake::scenery {

constexpr vec2 kMapSize{854, 1160};
constexpr float kMapPixels = 2.4f; // for each reference unit

enum class Region { farmland, forest, swamp, graveyard, hills, highland, ashland };
constexpr int kRegions = 7;

// A place for a level's marker, and the number of the place whose road leads to it (from 1; 0 for the castle).
struct Waypoint {
    vec2 point;
    int from;
};

constexpr vec2 kCastleGate{112, 812};
constexpr Waypoint kWaypoints[] = {
    {{220, 800}, 0},  {{165, 905}, 1},  {{265, 985}, 2},  {{355, 895}, 3},  // farmland
    {{500, 955}, 4},  {{610, 890}, 5},  {{715, 975}, 6},  {{695, 790}, 6},  // forest
    {{570, 725}, 8},  {{650, 635}, 9},  {{748, 560}, 10}, {{485, 585}, 10}, // swamp
    {{355, 640}, 12}, {{240, 580}, 13}, {{110, 630}, 14}, {{150, 480}, 14}, // graveyards
    {{275, 410}, 16}, {{410, 445}, 17}, {{555, 450}, 18}, {{505, 340}, 18}, // goblin hills
    {{640, 280}, 20}, {{730, 180}, 21}, {{535, 195}, 21}, {{395, 240}, 23}, // the mountains
};

struct Lake {
    vec2 centre, radii;
};

constexpr Lake kLakes[] = {
    {{62, 716}, {52, 22}},  {{790, 345}, {42, 19}},  {{690, 700}, {44, 17}},
    {{790, 640}, {50, 24}}, {{655, 555}, {40, 17}},  {{520, 660}, {32, 15}},
    {{770, 722}, {30, 11}}, {{585, 1010}, {34, 14}}, {{805, 500}, {30, 12}},
};

inline std::vector<std::vector<vec2>> rivers() {
    return {{{790, 345},
             {735, 385},
             {728, 440},
             {680, 490},
             {660, 550},
             {590, 562},
             {566, 610},
             {520, 660},
             {465, 700},
             {440, 765},
             {452, 840},
             {427, 925},
             {392, 985},
             {410, 1045},
             {400, 1110}},
            {{62, 716}, {150, 704}, {220, 722}, {300, 706}, {370, 742}, {440, 765}}};
}

inline std::vector<vec2> coast() {
    return {{-40, 930},  {30, 962},   {62, 1012},  {140, 1026}, {210, 1068}, {320, 1062},
            {400, 1070}, {490, 1056}, {580, 1092}, {690, 1070}, {790, 1084}, {900, 1030}};
}

} // namespace bake::scenery
