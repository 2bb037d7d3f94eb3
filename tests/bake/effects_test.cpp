/*
 * Checks that the effects the game plays are present in the baked sheet, each as one unbroken run
 * of frames. The sheet's frame list is first reduced to one entry per run, in order. Both tests
 * then count names in that list, one for effects written out here and one for those the unit
 * catalogue names. A count of 0 means a missing effect and 2 or more a run that is split.
 */
#include "rules/unit_catalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace dunmarrow {
namespace {

// The effects of the sheet in the order of their runs of frames.
std::vector<std::string> effectRuns() {
    // A missing or damaged sheet makes the parser throw, which fails the test at once.
    const auto sheet = nlohmann::json::parse(std::ifstream(DUNMARROW_ASSETS "/image/gfx_all.json"));
    std::vector<std::string> runs;
    for (const auto& frame : sheet.at("frames")) {
        const std::string name = frame.at("name");
        // "meteor/3" gives "meteor". A name without a slash is kept whole, since substr then takes
        // everything.
        const std::string effect = name.substr(0, name.find('/'));
        // Only neighbours are merged. Frames a/1, a/2, b/1, a/2 give the runs a, b, a, so the
        // split effect a is counted twice.
        if (runs.empty() || runs.back() != effect) runs.push_back(effect);
    }
    return runs;
}

// These names are not read from the game, so an effect newly shown by code has to be added here by
// hand.
TEST(BakedEffects, EveryEffectThatTheGameShowsIsOneRunOfFrames) {
    const std::vector<std::string> runs = effectRuns();
    for (const char* effect : {"money",
                               "levelup",
                               "wave",
                               "meteor",
                               "storm_cloud",
                               "skull_red",
                               "spikes3",
                               "build_crash_small",
                               "shield",
                               "shield_red",
                               "ice_1",
                               "ice_2",
                               "blood_pool_big",
                               "blood_skelet_spray1",
                               "magic_blessing_hero_front",
                               "magic_control_undead_target_effect",
                               "magic_drain_life_cast",
                               "magic_drain_life_target",
                               "magic_energy_blast_cast_back",
                               "magic_energy_blast_cast_front",
                               "magic_energy_blast_target_front",
                               "magic_invisible_cast",
                               "magic_poison_cast",
                               "magic_resurection_target_back",
                               "magic_resurection_target_front",
                               "magic_shieldOfLight_target_back",
                               "magic_shieldOfLight_target_front",
                               "magic_teleport_target",
                               "magic_wither_cast_back",
                               "magic_wither_cast_front",
                               "magic_wither_target_back"})
        EXPECT_EQ(std::ranges::count(runs, effect), 1) << effect;
}

// A type's blow may play an effect at either end or send one across: the catalogue names it.
TEST(BakedEffects, EveryEffectThatTheCatalogueNamesIsBaked) {
    const std::vector<std::string> runs = effectRuns();
    // An empty name means that the blow has no effect at that point, and passes.
    for (const UnitData& unit : unitList())
        for (const std::string* effect : {&unit.dmg_cast_self, &unit.dmg_cast_tar, &unit.dmg_cast_self_ex})
            EXPECT_TRUE(effect->empty() || std::ranges::count(runs, *effect) == 1) << unit.id << ": " << *effect;
}

} // namespace
} // namespace dunmarrow
