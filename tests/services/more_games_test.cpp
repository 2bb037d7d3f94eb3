/*
 * Serves a list of other games from a local HTTP server and follows it through download, cache,
 * banner, credits and the ScreenMore row. The fixture fills the server and the scenario first; a
 * test then builds its Player and calls finishDownloads before looking at results. Links are
 * observed through the log line openURL, and requests through the server's visit counts. The last
 * test checks the file name and link filters on their own.
 */
#include "services/services_player.hpp"

#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "host/host.hpp"
#include "services/addresses.hpp"
#include "support/log_capture.hpp"
#include "support/loopback_server.hpp"

namespace dunmarrow {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const std::string kListPath = "/moreigames/moregames.xml";

class MoreGamesTest : public testing::Test {
protected:
    MoreGamesTest() {
        // The host is part of the settings a Player is built from, so it has to be in place before
        // a test creates one.
        scenario.setup.settings.moreGamesHost = server.address();
        server.serve("/one.png", Resources(DUNMARROW_ASSETS).require("moreRezudAzere/image/new.png"));
        // Each entry covers one case: the game itself, a game with two different Android links,
        // one whose picture the server lacks, and one without an Android link. The two Puzzle
        // links tell which attribute was used: the banner opens androidurl, the screen android.
        serveGames(R"(<game name="Dunmarrow" banner="HOST/one.png" androidurl="market://self"/>
            <game name="Puzzle" img="HOST/one.png" banner="HOST/one.png" androidurl="market://old" android="market://new">
                <descShort>Slide the tiles.</descShort><descAddX><a>First line</a></descAddX></game>
            <game name="Racer" img="HOST/gone.png" androidurl="https://example.org/racer"/>
            <game name="Elsewhere" banner="HOST/one.png" url="itms://elsewhere"/>)");
    }

    void serveGames(const std::string& games) {
        // The server's address is known only at run time, so the lists carry HOST in its place.
        server.serve(kListPath, "<list><games>" + replaceAll(games, "HOST", server.address()) + "</games></list>");
    }

    static void finishDownloads(Player& player) {
        // Ten frames let requests start before busy is first asked. After that real time has to
        // pass for the transfer, hence the sleep, while single frames let the game take in what
        // arrived; the final wait advances game time.
        for (player.frames(10); player.host().services().http.busy(); player.frames(1))
            std::this_thread::sleep_for(1ms);
        player.wait(1000);
    }

    LoopbackServer server;
    Scenario scenario = buildFor(Build::android, Publisher::rezudazere);
};

TEST_F(MoreGamesTest, TheListIsCachedForTwoDays) {
    // Totals so far. The list of April 10 still serves two days later and with the clock two days
    // back, but not on the 13th. January 1 loads again although the last download was a day
    // earlier, so the turn of the year ends the cache as well.
    const std::pair<const char*, int> downloadsSoFar[] = {{"2027-04-10", 1}, {"2027-04-12", 1}, {"2027-04-08", 1},
                                                          {"2027-04-13", 2}, {"2027-12-31", 3}, {"2028-01-01", 4}};
    Player player(scenario);
    for (const auto& [date, downloads] : downloadsSoFar) {
        player.setup.date = std::string(date) + "T12:00:00";
        player.restart();
        finishDownloads(player);
        EXPECT_EQ(server.visits(kListPath), downloads) << date;
        EXPECT_EQ(player.game().moreGames.getURL("Puzzle"), "market://old");
        EXPECT_EQ(player.game().moreGames.getURL("Elsewhere"), std::nullopt);
    }

    // The date stays as it was, so the cache would still be fresh; its unusable content alone
    // forces the fifth download.
    player.documents.write("morexml", R"({"name": 5})");
    player.restart();
    finishDownloads(player);
    EXPECT_EQ(server.visits(kListPath), 5);
}

TEST_F(MoreGamesTest, EndlessTextsAreCutBeforeTheyAreSetInType) {
    serveGames(replaceAll(R"(<game name="TEXT" android="market://long">
        <descShort>TEXT</descShort><descAddX><a>TEXT</a></descAddX></game>)",
                          "TEXT", std::string(100'000, 'W')));
    Player player(scenario);
    finishDownloads(player);
    player.scene("ScreenMore");
    // Without this the loop below would pass on a screen that shows no text at all.
    ASSERT_TRUE(player.reads("WWW"));
    for (const Seen& text : player.texts())
        EXPECT_LT(text.name.size(), 1000u);
}

TEST_F(MoreGamesTest, ABadAnswerLeavesTheFallbackAndNoCache) {
    // In turn: a well-formed list with an error status, a list cut short, a well-formed page that
    // is no list, and a server that never finishes its answer.
    const std::pair<std::string, int> answers[] = {{"<list><games><game name='Lost'/></games></list>", 500},
                                                   {"<list><games>", 200},
                                                   {"<html><body>Sign in to this hotspot</body></html>", 200},
                                                   {"", LoopbackServer::kStall}};
    for (const auto& [body, status] : answers) {
        server.serve(kListPath, body, status);
        Player player(scenario);
        // Shortened before the first frame, so the stalled request gives up after 200 ms of real
        // time.
        if (status == LoopbackServer::kStall) player.host().services().http.limits.timeout = 200ms;
        finishDownloads(player);
        EXPECT_EQ(player.sceneName(), "screenMenu");
        // Stops the test here if the list is empty, since the next line reads element 0.
        ASSERT_EQ(player.game().moreGames.games().size(), 1u) << body;
        EXPECT_EQ(player.game().moreGames.games()[0].name, "Dunmarrow");
        // A stored date alone would also do harm: it would put off the next attempt by two days.
        EXPECT_FALSE(player.documents.has("morexml") || player.documents.has("moredate")) << body;
    }
}

TEST_F(MoreGamesTest, TheBannerOffersAnotherGameAndMayLeaveBeforeItsPicture) {
    Player player(scenario);
    finishDownloads(player);
    EXPECT_EQ(player.game().ads_show(0), 45);
    // Hidden before its picture has arrived; the late download must not bring the banner back.
    player.game().ads_hide();
    finishDownloads(player);
    EXPECT_FALSE(player.findImage("one.png"));

    player.game().ads_show();
    player.wait(600);
    EXPECT_EQ(player.imageAt("one.png"), (Point{640, 675}));
    // Puzzle is the one candidate: the game does not advertise itself, Racer has no banner, and
    // Elsewhere has no link for this build.
    EXPECT_THAT(logOf([&] { player.tap({400, 675}); }), HasSubstr("openURL: market://old"));
}

TEST_F(MoreGamesTest, TheScreenShowsTheGamesAndOpensTheSelectedOne) {
    Player player(scenario);
    finishDownloads(player);
    player.tapImage("btn_dice");
    player.waitFor("ScreenMore");
    // The row's pictures are requested once the screen opens, so a second round of downloads is
    // needed.
    finishDownloads(player);
    EXPECT_TRUE(player.findImage("one.png") && player.findImage("korvi_100x100"));
    EXPECT_FALSE(player.findText("Dunmarrow") || player.findText("Elsewhere") || player.findImage("icoLoading"));

    // The first tap selects the game and reveals its description; the link opens from btnGetIt.
    EXPECT_THAT(logOf([&] { player.tapImage("one.png"); }), Not(HasSubstr("openURL")));
    EXPECT_TRUE(player.findText("Slide the tiles.") && player.findText("First line"));
    EXPECT_THAT(logOf([&] { player.tapImage("btnGetIt"); }), HasSubstr("openURL: market://new"));

    player.tapImage("btnBack");
    player.waitFor("screenMenu");
    EXPECT_FALSE(player.findImage("notification"));
}

TEST_F(MoreGamesTest, TheCreditsBannerLeadsToThePromotedGame) {
    scenario.setup.settings.promotedGame = "Racer";
    Player player(scenario);
    finishDownloads(player);
    player.tapImage("btn_gear");
    player.tapImage("btn_credits");
    const Point banner = player.imageAt("image/banner_");
    // Pressing shows the label, and the link opens on release, so the two halves of the tap are
    // sent separately.
    player.down(banner);
    EXPECT_TRUE(player.findText("Go to App Page"));
    EXPECT_THAT(logOf([&] { player.up(banner); }), HasSubstr("openURL: https://example.org/racer"));
}

TEST_F(MoreGamesTest, AControllerWalksTheRow) {
    // The build decides which link attribute counts, so this list gives its games xiaomi links.
    scenario.setup.target.build = Build::xiaomi;
    serveGames(R"(<game name="One" xiaomi="mimarket://one"/><game name="Two" xiaomi="mimarket://two"/>)");
    Player player(scenario);
    finishDownloads(player);
    player.scene("ScreenMore");
    EXPECT_THAT(logOf([&] {
                    player.pressAll({Key::left, Key::right, Key::right, Key::buttonA, Key::buttonB});
                }),
                HasSubstr("openURL: mimarket://two"));
    player.waitFor("screenMenu");
}

TEST_F(MoreGamesTest, AHostileListTouchesNoFileAndOpensNothing) {
    scenario.documents["user03"] = R"({"money": 7})";
    // The path ends in the name of the player's save. The server would answer it, so zero visits
    // show that the name was refused before any request, not that a download failed.
    server.serve("/user03", "{}");
    server.serve("/junk.png", "no picture");
    serveGames(R"(<game name="Thief" img="HOST/user03" banner="HOST/user03" androidurl="file:///bin/sh"/>
                  <game name="Junk" img="HOST/junk.png" androidurl="market://junk"/>)");
    Player player(scenario);
    finishDownloads(player);
    player.scene("ScreenMore");
    finishDownloads(player);
    EXPECT_THAT(logOf([&] { player.tap({640, 300}); }), Not(HasSubstr("openURL")));
    EXPECT_EQ(player.documents.read("user03"), scenario.documents["user03"]);
    EXPECT_EQ(server.visits("/user03"), 0);
    // junk.png has an acceptable name but no picture inside, so it is fetched, not kept, and its
    // loading icon goes away.
    EXPECT_FALSE(player.documents.has("junk.png") || player.findImage("icoLoading"));
}

TEST(Addresses, OnlyPlainImageNamesAndKnownSchemesPass) {
    // The last path segment counts, a trailing slash is ignored and case is kept. Names are
    // refused when empty, without an extension, with nothing before the dot, or with a backslash
    // or percent sign.
    EXPECT_EQ(imageFileName("https://a/b/../Icon-2_x.JPG/"), "Icon-2_x.JPG");
    for (const char* bad : {"", "/", "http://a/settings", "http://a/.png", "http://a/..\\b.png", "http://a/b%2f.png"})
        EXPECT_EQ(imageFileName(bad), std::nullopt) << bad;
    // The scheme is matched without regard to case. Other schemes, a leading dash, spaces, line
    // breaks and bare paths are refused.
    EXPECT_TRUE(isWebOrStoreLink("HTTPS://example.org/?a=1&b=2"));
    for (const char* bad : {"javascript:x()", "-https://a", "https://a b", "https://a\nb", "/bin/sh"})
        EXPECT_FALSE(isWebOrStoreLink(bad)) << bad;
}

} // namespace
} // namespace dunmarrow
