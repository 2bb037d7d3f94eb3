#pragma once

#include <optional>
#include <string_view>

namespace dunmarrow {

struct GameData;
struct ItemEntry;

// The spells and conditions that have rules of their own. Any other spell gives a condition without effect.
// clang-format off
enum class SpellKind {
    heal, sheal, regen, boost, freeze, plague, poison, slow, rush, curse, scurse, bless, mass_resist, shield,
    storm, push, quake, meteor, morph, pull, lightning, srevive, revive, nrevive,
    other,
};
// clang-format on

std::string_view nameOf(SpellKind kind);
SpellKind spellKindNamed(std::string_view id);

constexpr bool isHealing(SpellKind kind) {
    return kind == SpellKind::heal || kind == SpellKind::sheal;
}

// A spell of the game data, looked up once.
struct Spell {
    const ItemEntry* entry;
    SpellKind kind;
};

// Nothing when the game data has no such spell.
std::optional<Spell> findSpell(const GameData& data, std::string_view id);

} // namespace dunmarrow
