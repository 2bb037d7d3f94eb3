/*
 * Works out the heroes guild's offers from the perk table, the unit catalogue and the profile,
 * without changing any of them. The number of perks a hero already has sets both the step from
 * which the next are offered and their price. Unit types are listed with the terms on which they
 * can be had.
 */
#include "kingdom/hero_offers.hpp"

#include "engine/strings.hpp"

#include <algorithm>

namespace dunmarrow {

namespace {

constexpr int kFirstPerkStep = 2; // the level in the perk table at which a hero's first perk is listed
constexpr std::size_t kLeastChoice = 2;
constexpr std::size_t kMostChoice = 3;

constexpr int kFirstPerkPrice = 750;
constexpr int kPerkPriceStep = 200;
constexpr int kPerkPriceStepPerTier = 50;

template <class List, class Value>
bool holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

std::string effectPhrase(const PerkEffect& effect, const TextLookup& get_txt) {
    const std::string gain = ": +" + numberText(effect.value);
    if (effect.kind == PerkEffect::Kind::aura) return get_txt(effect.key) + " " + get_txt(statName(effect.stat)) + gain;
    if (effect.kind == PerkEffect::Kind::spell) return get_txt("adds_spell") + ": " + get_txt(effect.spell);
    // Added regen, armor and resist are plain points; other gains that reach this line are shown
    // as percentages.
    const bool inPoints = effect.kind == PerkEffect::Kind::add &&
                          (effect.stat == Stat::regen || effect.stat == Stat::armor || effect.stat == Stat::resist);
    return get_txt(effect.key) + gain + (inPoints ? "" : "%");
}

} // namespace

std::vector<const Perk*> offeredPerks(const PerkTable& perks, const HeroObj& hero) {
    const UnitClass heroClass = get_unit_data_by_uid(hero.id)->class_;
    // A hero without perks is at step 2, one with three perks at step 5. The hero's id must be in
    // the catalogue, since the lookup above is not checked for null.
    const int step = static_cast<int>(hero.perks.size()) + kFirstPerkStep;

    std::vector<const Perk*> offered;
    const auto offerThose = [&](auto fitsStep) {
        for (const Perk& perk : perks)
            if (perk.suits(heroClass) && fitsStep(perk) && !holds(hero.perks, perk.id) && !holds(offered, &perk))
                offered.push_back(&perk);
    };
    offerThose([&](const Perk& perk) { return holds(perk.lvls_arr, step); });
    // The second pass admits perks of earlier steps too. The holds(offered, ...) test keeps out
    // those already found. Even so, fewer than two may be left, or none.
    if (offered.size() < kLeastChoice) offerThose([&](const Perk& perk) { return perk.min_lvl <= step; });

    // Taking the smaller size means that resize only cuts and never appends null pointers. The
    // pointers lead into the perk table, which must outlive the result.
    offered.resize(std::min(offered.size(), kMostChoice));
    return offered;
}

int perkPrice(const HeroObj& hero) {
    // For a unit of lvl 2 each perk already held adds 200 + 50 * 2 = 300, so with three perks the
    // next costs 750 + 900 = 1650. The first costs 750 for any unit.
    const int step = kPerkPriceStep + kPerkPriceStepPerTier * get_unit_data_by_uid(hero.id)->lvl;
    return kFirstPerkPrice + static_cast<int>(hero.perks.size()) * step;
}

std::string perkEffectText(const Perk& perk, const TextLookup& get_txt) {
    std::string line;
    for (const PerkEffect& effect : perk.arr)
        line += (line.empty() ? "" : ", ") + effectPhrase(effect, get_txt);
    return line;
}

std::vector<HeroCandidate> heroCandidates(const Progression& progression, const BuildSwitches& switches) {
    using enum HeroCandidate::Terms;

    std::vector<HeroCandidate> candidates;
    for (const UnitData& unit : unitList()) {
        const int level = progression.login_obj_get_item_lvl(unit.id);
        const bool inStore = !unit.iap.empty() && switches.options_shop_enabled;
        // A type that the player has not raised to level 1 is listed only if gold or the store can
        // buy it.
        if (unit.align != ALIGN_GOOD || (level < 1 && !unit.gold && !inStore)) continue;

        const int freeLevel = unit.lvl + 1;
        // A unit of lvl 2 is free from level 3. Debug builds count level 0 as 1, which frees the
        // units of lvl 0, but the candidate keeps the profile's own level.
        const bool earned = (switches.options_debug ? std::max(level, 1) : level) >= freeLevel;
        // An earned type is free even if it is sold; otherwise the store goes before gold.
        candidates.push_back({&unit, level, freeLevel, earned ? free : inStore ? store : gold});
    }
    return candidates;
}

} // namespace dunmarrow
