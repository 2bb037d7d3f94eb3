/*
 * Follows the game from its first frame to the menu, and through later changes of window size.
 * Small campaigns stand in for the full data, and tests replace single resources or stop after a
 * chosen number of frames to catch the start half-way. The number of frames matters, because
 * loading advances one step in each.
 */
#include "app/app.hpp"
#include "engine/error.hpp"
#include "support/small_campaign.hpp"

namespace dunmarrow {
namespace {

TEST(StartUp, TakesAStepAFrameAndEndsInTheMenu) {
    Player p;
    // Progress is counted in fourteenths and rounded down, starting at the second: 2/14 gives 14,
    // 3/14 gives 21 and 13/14 gives 92.
    for (const int percent : {14, 21, 28, 35, 42, 50, 57, 64, 71, 78, 85, 92, 100}) {
        p.frames(1);
        EXPECT_TRUE(p.findText(fmt::format("Loading: {}%", percent))) << percent;
    }
    p.waitFor("screenMenu");
    EXPECT_FALSE(p.reads("loading"));
    EXPECT_THAT(p.music(), testing::MatchesRegex("music_main[12]"));
    EXPECT_THAT(p.missing(), testing::IsEmpty());
}

TEST(StartUp, AnExitSavesTheProfileOnlyOnceItHasBeenRead) {
    const Scenario scenario = smallCampaign(0, R"("money":777)");
    Player p(scenario);
    // After seven frames the profile has not been read, so the exit must leave the file as it was.
    // After eight it has, and 777 plus 1 is saved as 778.
    p.frames(7);
    p.exit();
    EXPECT_EQ(p.documents.read("user03"), scenario.documents.at("user03"));

    p.restart();
    p.frames(8);
    p.game().progress.money_add(1);
    p.exit();
    p.restart();
    p.waitFor("screenMenu");
    EXPECT_EQ(p.game().progress.login_obj_get_money(), 778);
}

TEST(StartUp, AMalformedShippedFileStopsItByNameAndLeavesTheProfileAlone) {
    for (const std::string file : {"data/maps.xml", "data/data.xml", "data/lang_en.xml"}) {
        Scenario scenario = smallCampaign(2);
        scenario.resources[file] = "<broken";
        // Construction and waiting share one callable, so the error is caught whichever of them
        // raises it.
        const auto start = [&] { Player(scenario).wait(1000); };
        EXPECT_THAT(start, testing::ThrowsMessage<DataError>(testing::HasSubstr(file)));
    }
}

TEST(StartUp, DesktopBuildsPlayWithTheDataCompiledIn) {
    Scenario scenario = smallCampaign(0);
    scenario.setup.target.build = Build::win32;
    // The city list here is empty, so a castle found among the city buildings can only come from
    // the compiled data.
    scenario.resources["data/data.xml"] =
        R"(<data><items/><city/><buildings><item type="castle" hp="1" colr="1"/><item type="house" hp="1" colr="1"/></buildings></data>)";
    Player p(scenario);
    p.waitFor("screenMenu");
    EXPECT_NE(p.game().content.data_xml.findCityBuilding("castle"), nullptr);
}

TEST(Resize, RebuildsTheMenuTheMapAndTheCityButNotTheResults) {
    Player p(smallCampaign(1));
    for (const std::string name : {"screenMenu", "screenMap", "screenCity", "screenLevelOver"}) {
        // Going back to the small size each round makes the later resize a real change.
        p.resize({1280, 720});
        p.scene(name);
        // The reference does not keep the scene alive: it turns empty when the scene is rebuilt.
        const Ref<Scene> before = p.game().director.getCurrHandler();
        p.resize({1920, 1080});
        p.wait(700);
        EXPECT_EQ(p.sceneName(), name);
        EXPECT_EQ(bool(before), name == "screenLevelOver");
        EXPECT_EQ(p.game().scaleGraphics, 3);
    }
}

} // namespace
} // namespace dunmarrow
