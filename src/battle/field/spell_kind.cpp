/*
 * Translates between spell kinds and the ids in the game data, and looks spells up there. An id
 * that has no kind of its own becomes `other`, so that such a spell can still be cast.
 */
#include "battle/field/spell_kind.hpp"

#include "rules/enum_names.hpp"
#include "rules/game_data.hpp"

namespace dunmarrow {

namespace {
// The names stand in the order of the SpellKind enumerators; a new kind needs its name at the same
// place.
constexpr auto kNames = std::to_array<std::string_view>(
    {"heal",  "sheal",  "regen",     "boost",       "freeze", "plague",  "poison", "slow",  "rush",
     "curse", "scurse", "bless",     "mass_resist", "shield", "storm",   "push",   "quake", "meteor",
     "morph", "pull",   "lightning", "srevive",     "revive", "nrevive", "other"});
}

std::string_view nameOf(SpellKind kind) {
    return enumName(kNames, kind);
}

SpellKind spellKindNamed(std::string_view id) {
    return enumByName<SpellKind>(kNames, id).value_or(SpellKind::other);
}

std::optional<Spell> findSpell(const GameData& data, std::string_view id) {
    const ItemEntry* entry = data.get_xml_item(id);
    // An item without a casting cost is no spell. The casting code reads `cast` unchecked and
    // relies on this.
    if (!entry || !entry->cast) return std::nullopt;
    return Spell{entry, spellKindNamed(id)};
}

} // namespace dunmarrow
