/*
 * Starts the game for different builds and publishers and checks what differs between them:
 * startup, logging, console input and adverts. Most tests settle at the menu first, while the
 * console tests count single frames or feed raw input instead. The advert tests compare the
 * position ads_show returns with what is really on screen.
 */
#include "services/services_player.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Builds, EveryPairOfBuildAndPublisherReachesTheMenuAndLogsNoSecret) {
    const BuildSettings settings = shippedSettings();
    // One counter covers both enums: the quotient picks the build and the remainder the publisher,
    // so pair kPublisherCount is build 1 with publisher 0.
    for (int pair = 0; pair < kBuildCount * kPublisherCount; ++pair) {
        const auto build = static_cast<Build>(pair / kPublisherCount);
        const auto publisher = static_cast<Publisher>(pair % kPublisherCount);
        SCOPED_TRACE(buildName(build) + ", " + publisherName(publisher));

        // Capturing starts before the Player exists, so output from construction and loading is
        // searched too.
        testing::internal::CaptureStderr();
        Player player(buildFor(build, publisher));
        settle(player);
        const std::string events = player.documents.read("analytics.log");
        const std::string written = testing::internal::GetCapturedStderr() + events;

        EXPECT_EQ(player.sceneName(), "screenMenu");
        EXPECT_EQ(events, player.game().options.options_analytic ? "Game loaded\n" : "");
        for (const std::string& secret : {settings.analyticsKey, settings.consoleDeveloperId, settings.consoleAppKey})
            EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

TEST(Console, TheOuyaBuildLoadsOnlyOnceThePluginHasConnected) {
    Player player(buildFor(Build::ouya));
    player.frames(10);
    EXPECT_FALSE(player.game().progress.loaded());
    player.waitFor("screenMenu");
    EXPECT_TRUE(player.findText("Device ouya detected(1)."));

    Player xiaomi(buildFor(Build::xiaomi));
    // The same ten frames that leave the ouya build unloaded are enough here.
    xiaomi.frames(10);
    EXPECT_TRUE(xiaomi.game().progress.loaded());
    EXPECT_EQ(xiaomi.game().options.options_device, "razerforge");
}

TEST(Console, ButtonsAndTheStickBecomeKeys) {
    Player player(buildFor(Build::ouya));
    const Owner listening;
    std::vector<std::string> heard;
    player.game().stage.key.connect(listening, [&](const KeyEvent& event) {
        heard.push_back((event.isDown() ? "+" : "-") + std::string(nameOf(event.key)));
    });

    // Seven values make five events. Staying past the threshold repeats nothing, 0.5 has released
    // the key, the next 0.7 presses it again, and the jump to -0.7 releases right before it
    // presses left. The y axis is never centred, so no "-down" follows.
    for (const double value : {0.6, 0.7, 0.9, 0.6, 0.5, 0.7, -0.7})
        player.axis(Axis::x, value);
    player.axis(Axis::y, 1);
    player.press(Key::buttonB);
    EXPECT_THAT(heard, ElementsAre("+right", "-right", "+right", "-right", "+left", "+down", "+buttonB", "-buttonB"));
}

TEST(Adverts, OnlyPinehollowShowsThemAndNoadsStopsTheInterstitial) {
    Player player(buildFor(Build::android, Publisher::pinehollow));
    settle(player);
    Game& game = player.game();
    int banners = 0;
    for (int i = 0; i < 200; ++i) {
        // An empty optional equals no number, so placed is false when no banner was given a
        // position.
        const bool placed = game.ads_show() == game.H - 66;
        EXPECT_EQ(player.findText("local_advert").has_value(), placed);
        banners += placed;
    }
    // 102 of 200 is a rate of 0.51. Independent draws would have a standard deviation near 7, so a
    // margin of 30 rarely fails by chance.
    EXPECT_NEAR(banners, 102, 30);

    for (const bool noads : {true, false}) {
        // Clears a banner left by the loop above, which shows the same text as the interstitial.
        game.ads_hide();
        game.progress.login_obj.noads = noads;
        game.ads_load();
        game.ads_show_interstitial();
        EXPECT_EQ(player.findText("local_advert").has_value(), !noads);
    }

    Player morrow;
    EXPECT_EQ(morrow.game().ads_show(), std::nullopt);
    EXPECT_EQ(morrow.game().ads_show(0), 0);
    Player zestwood(buildFor(Build::android, Publisher::zestwood));
    EXPECT_EQ(zestwood.game().ads_show(), 720 - 66);
    EXPECT_FALSE(zestwood.findText("local_advert"));
}

TEST(Adverts, AnErrorEndsThemForTheRun) {
    Scenario scenario = buildFor(Build::ios, Publisher::pinehollow);
    scenario.setup.settings.bundleId.clear();
    Player player(scenario);
    settle(player);
    EXPECT_TRUE(player.findText("Adverts: this build has no id."));
    // A single empty answer could be an ordinary draw without a banner; twenty in a row could
    // hardly be.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(player.game().ads_show(), std::nullopt);
}

} // namespace
} // namespace dunmarrow
