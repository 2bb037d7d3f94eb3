#pragma once

// What the heroes guild has on offer, and at what price. No display.

#include "rules/progression.hpp"

namespace dunmarrow {

using TextLookup = std::function<std::string(const std::string& key)>;

// The perks among which a hero may choose next: at most three, those of exactly this step first.
std::vector<const Perk*> offeredPerks(const PerkTable& perks, const HeroObj& hero);

// Gold for the hero's next perk.
int perkPrice(const HeroObj& hero);

// What a perk does, as one line for the player.
std::string perkEffectText(const Perk& perk, const TextLookup& get_txt);

// A unit type that can serve as a hero.
struct HeroCandidate {
    enum class Terms { free, gold, store };

    const UnitData* unit;
    int level;     // of the type, in the profile
    int freeLevel; // the level from which it costs nothing
    Terms terms;
};

// Every eligible type in catalogue order, the serving heroes included.
std::vector<HeroCandidate> heroCandidates(const Progression& progression, const BuildSwitches& switches);

} // namespace dunmarrow
