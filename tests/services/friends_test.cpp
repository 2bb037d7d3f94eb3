/*
 * Runs several games against one temporary network folder and checks what they learn of each
 * other: lent heroes, daily pay, scores and lobby answers. The fixture points DUNMARROW_NETWORK at
 * the folder before a test body creates its players, and veteranWith builds a save advanced enough
 * for the friends list. One player's data reaches another through that folder, so the order in
 * which they visit the city matters.
 */
#include "services/services_player.hpp"

#include <fmt/core.h>

namespace dunmarrow {
namespace {

// Games that share one network folder, each far enough into a small campaign to have a heroes guild.
class FriendsTest : public testing::Test {
protected:
    // Members are built before this body runs, so the folder already exists. The variable belongs
    // to the whole process, which is why the destructor removes it again for later tests.
    FriendsTest() { setenv("DUNMARROW_NETWORK", network.path().c_str(), 1); }
    ~FriendsTest() override { unsetenv("DUNMARROW_NETWORK"); }

    static Scenario veteranWith(UnitType hero, int heroLevel) {
        std::string levels;
        std::string wins;
        for (const char* tag : {"a", "b", "c", "d"}) {
            levels += fmt::format(R"(<level tag="{}" x="400" y="400" lvl="0" w="2000">
                                       <building type="house" gid="1" x="1900" y="300" passive="1"/></level>)",
                                  tag);
            // Doubled braces print as single ones, so tag a gives "a": {"win": 1}, and the
            // trailing comma joins the last win to "items" in the save below.
            wins += fmt::format(R"("{}": {{"win": 1}},)", tag);
        }
        Scenario scenario = buildFor(Build::ios);
        scenario.resources["data/maps.xml"] = "<maps>" + levels + "</maps>";
        scenario.documents["user03"] =
            fmt::format(R"({{{0} "items": {{"castle": 1, "tutorial1": 1, "tutorial2": 1, "tutorial_drag": 1}},
                             "hero_id": "{1}", "hero_id1": "{1}", "heroes": {{"{1}": {{"lvl": {2}}}}}}})",
                        wins, unitData(hero).uid, heroLevel);
        return scenario;
    }

    static void openFriendsList(Player& player) {
        player.scene("screenCity");
        player.wait(1000);
        player.tapImage("buildingsIco/ico_go.png");
        // The friend's slot lies below its caption, and the distance grows with the graphics
        // scale, so a fixed offset would miss it at other scales.
        const double captionToSlot = 50 * player.game().scaleGraphics;
        player.tap(player.textAt("best_friend") + Point{0, captionToSlot});
        player.wait(1000);
    }

    TempFolder network;
};

TEST_F(FriendsTest, TheBestFriendLendsHisHeroAndIsPaidDaily) {
    Player lender(veteranWith(UnitType::paladin, 12));
    Player borrower(veteranWith(UnitType::elf, 1));
    lender.scene("screenCity");
    lender.scene("screenMenu"); // leaving the city tells the network of the hero

    openFriendsList(borrower);
    borrower.tapImage("unitsIco/paladin");
    EXPECT_TRUE(borrower.findText("Player (12)"));
    borrower.battle("a");
    // The borrower's own hero is an elf, so a paladin in the battle can only be the one lent to
    // him.
    EXPECT_TRUE(borrower.waitUntil([&] { return borrower.findImage("units/paladin").has_value(); }));

    // Expected totals, not payments: the first visit on the 5th brings 50, the second on the same
    // day nothing, and the 6th another 50. The date is set between exit and restart, so each run
    // starts on its new day.
    const std::pair<const char*, int> goldByDay[] = {{"05", 50}, {"05", 50}, {"06", 100}};
    for (const auto& [day, gold] : goldByDay) {
        lender.exit();
        lender.setup.date = fmt::format("2027-03-{}T12:00:00", day);
        lender.restart();
        openFriendsList(lender);
        EXPECT_TRUE(lender.findText("Player 2"));
        EXPECT_EQ(lender.game().progress.login_obj_get_money(), gold) << day;
    }
}

TEST_F(FriendsTest, DamagedPlayerFilesAreNoFriends) {
    // Broken JSON, an alias of the wrong type and a file name without a number are each left out.
    // File 3 has a usable alias, so it stays a user, but its odd scores yield no hero and hero_id
    // is 0.
    network.write("1.json", "{");
    network.write("2.json", R"({"alias": 5})");
    network.write("notes.json", R"({"alias": "Not a player"})");
    network.write("3.json", R"({"alias": "Odd", "scores": {"dw.level": 7, "dw.scores": "many"}, "achievements": 1})");
    Player player(veteranWith(UnitType::elf, 1));
    openFriendsList(player);
    EXPECT_EQ(player.game().social_obj.users.size(), 2u);
    EXPECT_EQ(player.game().social_obj.find("3")->hero_id, 0);
}

TEST_F(FriendsTest, TheBestScoreReachesTheLeaderboardView) {
    Player player(veteranWith(UnitType::elf, 1));
    settle(player);
    player.game().progress.login_obj_add_lvl("a", {.id = "a", .diff = 2, .win = 2, .ai_lvl = 3, .kills = 9});
    // The weaker result is added last, so the score is read after a later win that should not
    // replace the better one.
    player.game().progress.login_obj_add_lvl("a", {.id = "a", .diff = 1, .win = 1, .ai_lvl = 3});
    player.scene("screenCity");
    player.tapImage("cupgold");
    player.tapImage("gui_map/scores");
    EXPECT_TRUE(player.reads("Player  -  809"));
    player.tapText("local_close");
    EXPECT_FALSE(player.findText("local_close"));
}

TEST_F(FriendsTest, TheLobbyIsAnswered) {
    Player player(veteranWith(UnitType::elf, 1));
    settle(player);
    GameNetwork& lobby = player.game().network;
    std::string heard;
    // Set before the dialogs open, because confirming a selection also creates a room. The
    // expected text fixes that order: "selected" is heard before "createRoom", while a cancelled
    // selection raises no room event.
    lobby.setRoomListener([&](const RoomEvent& event) { heard += event.isError ? "error " : event.type + " "; });
    for (const char* button : {"cancel", "local_open"}) {
        lobby.showSelectPlayers(1, 2, [&](const PlayerSelection& answer) { heard += answer.phase + " "; });
        player.tapText(button);
    }
    lobby.showInvitations([&](const InvitationAnswer& answer) { heard += answer.phase; });
    player.tapText("local_close");
    EXPECT_EQ(heard, "cancelled selected createRoom cancelled");
}

} // namespace
} // namespace dunmarrow
