/*
 * Checks how frames of a sheet become named animations and how the game loads its art. The
 * sequence tests build sheets in memory with sheetOf and compare the lines that describe makes of
 * the result. The last test runs a whole loading in a started game, with offset files of its own.
 */
#include "engine/error.hpp"
#include "kit/kit_player.hpp"
#include "kit/sequences.hpp"

namespace dunmarrow {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

std::shared_ptr<Sheet> sheetOf(std::initializer_list<std::pair<std::string, int>> runs) {
    auto sheet = std::make_shared<Sheet>();
    for (const auto& [folder, count] : runs)
        for (int i = 0; i < count; ++i)
            sheet->frames.push_back({.name = fmt::format("{}/Frame{:02}", folder, i)});
    return sheet;
}

std::vector<std::string> describe(const Sequences& sequences) {
    std::vector<std::string> lines;
    for (const Sequence& s : sequences)
        lines.push_back(
            fmt::format("{} {}+{} {:.0f}ms{}", s.name, s.start, s.count, s.time, s.loopCount ? "" : " loop"));
    return lines;
}

TEST(UnitSequences, ReloadComesFromAttackAndPauseFromIdle) {
    const UnitArt art = buildUnitArt(sheetOf({{"elf_attack_se", 3}, {"elf_go_se", 2}, {"elf_idle_se", 4}}), "elf");
    // Frames count from 1 through the whole sheet, 90 ms each. Reload borrows the first frame of
    // the attack, and pause takes the four idle frames because the elf has none of its own.
    EXPECT_THAT(describe(*art.sequences),
                UnorderedElementsAre("attack_se 1+3 270ms", "reload_se 1+1 90ms", "go_se 4+2 180ms loop",
                                     "idle_se 6+4 360ms", "pause_se 6+4 360ms"));
    EXPECT_FALSE(art.super_attack);
}

TEST(UnitSequences, OwnPausesAreSlowAndUndirectedActsServeEverySide) {
    const UnitArt art = buildUnitArt(sheetOf({{"x_idle_s", 1}, {"x_pause_se", 4}, {"x_super_attack", 6}}), "x");
    // Own pause frames last 171 ms each, so four take 684 instead of 360.
    EXPECT_THAT(describe(*art.sequences),
                IsSupersetOf({"pause_se 2+4 684ms", "super_attack_nw 6+6 540ms", "super_attack_n 6+6 540ms"}));
    // Three directed ones, counting the pause_s borrowed from idle_s, and the super attack once
    // for each of eight sides.
    EXPECT_EQ(art.sequences->size(), 3 + 8);
    EXPECT_TRUE(art.super_attack);
}

TEST(UnitSequences, TheMedusaAndTheDragonReloadInTheirOwnWays) {
    const auto sheet = sheetOf({{"attack_s", 2}, {"go_s", 2}, {"idle_s", 3}});
    const auto reloads = [&](const char* id) {
        auto lines = describe(*buildUnitArt(sheet, id).sequences);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("reload"); });
        return lines;
    };
    // The walk starts at frame 3 and the idling at 5, so the medusa reloads on one walking frame
    // and the dragon on his idle ones.
    EXPECT_THAT(reloads("medusa"), UnorderedElementsAre("reload_s 3+1 90ms loop"));
    EXPECT_THAT(reloads("dragon"), UnorderedElementsAre("reload_s 5+3 270ms loop"));
}

TEST(SharedSequences, KeepTheSheetsPaceUnlessTheyHaveTheirOwn) {
    const auto sheet = sheetOf({{"gfx_all_money", 2}, {"storm_cloud", 2}, {"levelup", 2}});
    EXPECT_THAT(describe(buildSharedSequences(*sheet, "gfx_all", 1)),
                UnorderedElementsAre("money 1+2 60ms", "storm_cloud 3+2 160ms loop", "levelup 5+2 180ms"));
}

TEST(GameArt, LoadsOverSixFramesAndReadsTheOffsets) {
    Scenario scenario = smallCampaign(0);
    scenario.resources["data/ostrel_export.txt"] = "units/a_attack_se:7,40;units/a_go_s:1,2;";
    scenario.resources["data/ostrel_export_2.txt"] = "x/y/a_go_s:5,-8;\n";
    KitPlayer p(scenario);
    ostrelArt& art = p.game().game_art;
    int calls = 0;
    art.game_art_ini([&] { ++calls; });
    p.frames(5);
    EXPECT_EQ(calls, 0);
    p.frames(1);
    EXPECT_EQ(calls, 1);
    // The offset's y is halved and its sign turned: 40 gives -20 and -8 gives 4. Reload follows
    // the attack but drops its x. The second file overrides the first for a_go_s.
    EXPECT_EQ(art.deltas.at("a_reload_se"), (Point{0, -20}));
    EXPECT_EQ(art.deltas.at("a_go_s"), (Point{5, 4}));
    EXPECT_EQ(art.findLink("levelup")->yfix, -100);

    const auto sequences = art.loadData(UnitType::warrior).sequences;
    art.releaseArt();
    EXPECT_FALSE(art.hasImage(UnitType::warrior));
    EXPECT_EQ(art.loadData(UnitType::warrior).sequences, sequences);
    EXPECT_TRUE(art.hasImage(UnitType::warrior));

    // An offset without its second number must stop the loading.
    p.resources.write("data/ostrel_export_2.txt", "a_go_s:5");
    p.restart();
    EXPECT_THROW(p.game().game_art.finishLoading(), DataError);
}

} // namespace
} // namespace dunmarrow
