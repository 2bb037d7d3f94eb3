/*
 * Runs whole games through achievement popups and the sign-in, then reads back the screen, the
 * status and the analytics log. Two tests exit and restart on the same documents, because what the
 * first run saved decides how the next one behaves. The checks rely on settle after each start,
 * which reaches the menu and leaves time for the sign-in.
 */
#include "services/services_player.hpp"

namespace dunmarrow {
namespace {

TEST(Achievements, PopupsTakeTurnsAndEachUnlocksOnce) {
    Player player(buildFor(Build::ios));
    settle(player);
    Game& game = player.game();
    for (const int number : {2, 7, 2, 16})
        game.createAchievement(static_cast<Achievement>(number));
    EXPECT_FALSE(game._itemAchievement.createAchievement(static_cast<Achievement>(25)));

    player.wait(1250);
    // The looks fall mid-turn, at 1250, 3750, 6250 and 8750 ms, with 2500 ms for each popup.
    // Visible icon names are joined, so two popups at once would fail; the repeated 2 gets no
    // turn, which leaves the fourth look empty.
    for (const std::string icon : {"image/mini/2.png", "image/mini/7.png", "image/mini/16.png", ""}) {
        std::string shown;
        for (const Seen& image : player.images())
            if (image.name.starts_with("image/mini/")) shown += image.name;
        EXPECT_EQ(shown, icon);
        player.wait(2500);
    }

    player.exit();
    player.restart();
    settle(player);
    // Already unlocked before the restart, so it must add neither a popup nor a log line after the
    // second "Game loaded".
    player.game().createAchievement(Achievement::FirstBlood);
    player.game().network.showAchievements();
    player.wait(1000);
    EXPECT_FALSE(player.findImage("image/mini/"));
    EXPECT_TRUE(player.reads("Player: 3/24"));
    EXPECT_EQ(player.documents.read("analytics.log"), "Game loaded\nachievement qelv.firstblood\n"
                                                      "achievement qelv.captain\nachievement qelv.rich\nGame loaded\n");
}

TEST(SignIn, APlayerWhoSignedInOnceIsSignedInAgain) {
    Player player(buildFor(Build::android, Publisher::rezudazere));
    settle(player);
    EXPECT_EQ(player.game()._itemAchievement._google_status, GoogleStatus::ready);
    player.game()._itemAchievement.iniGoogle();
    player.wait(1000);
    EXPECT_TRUE(player.game().progress.login_obj.noads);

    player.exit();
    player.restart();
    settle(player);
    EXPECT_EQ(player.game()._itemAchievement._google_status, GoogleStatus::playerKnown);
    EXPECT_TRUE(player.findText("Welcome Player.!"));
}

TEST(SignIn, AFailureIsShownAndChangesNothing) {
    Player player({.documents = {{"network", "a file where the folder should be"}}});
    settle(player);
    EXPECT_EQ(player.game()._itemAchievement._google_status, GoogleStatus::loginFailed);
    EXPECT_TRUE(player.findText("gameNetworkLoginCallback#Code: 1"));
    EXPECT_FALSE(player.game().progress.login_obj.google_ok);
}

} // namespace
} // namespace dunmarrow
