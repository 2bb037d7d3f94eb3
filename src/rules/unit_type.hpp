#pragma once

#include <cstdint>

namespace dunmarrow {

// Every unit type, in catalogue order. A fighting type's number is its uid, which profiles and leaderboard
// scores store: never insert, remove or reorder one.
enum class UnitType : std::uint8_t {
    giant_rat = 1,
    skelet,
    zombe,
    spider,
    vampire,
    medusa,
    garpy,
    goblin,
    goblin_archer,
    goblin_shaman,
    goblin_warrior,
    tax_collector,
    warrior,
    paladin,
    dwarrior,
    ranger,
    mag_blue,
    mag_red,
    mag_black,
    gnom,
    elf,
    mag_evil,
    elf_evil,
    warrior_defender,
    minotaur,
    trol,
    mag_white,
    barbarian,
    highelf,
    orc,
    goblin_sniper,
    dubolom,
    knightarcher,
    bastard,
    genie,
    dragon,
    witch,
    skeletarcher,
    skeletwarrior,
    succubus,
    ent,
    skeletmage,

    // The animals, which have no uid.
    sheep,
    tornado,
    fox,
    magic_camouflage,

    // Only the tools of a debug build know this one.
    pirate,
};

inline constexpr int kFightingTypeCount = 42;

} // namespace dunmarrow
