#include "battle/field/field.hpp"
#include "services/game.hpp"
#include "support/tour.hpp"
#include "support/veteran.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

class ExitTest : public testing::Test {
protected:
    void startBattle() {
        player.battle("2");
        ASSERT_TRUE(player.waitUntil([&] { return runningField(player) != nullptr; }));
    }

    double goldAfterRestart() {
        player.exit();
        player.restart();
        player.waitFor("screenMenu");
        return player.game().progress.login_obj_get_money();
    }

    // A level of the easiest kind pays a quarter of 560, and the first win of the day 500 more.
    static constexpr double kReward = 140;
    static constexpr double kDailyBonus = 500;

    Player player{veteran(2, "{}", {Build::ios})};
};

TEST_F(ExitTest, AVictoryIsPaidOnceHoweverSoonTheGameIsClosed) {
    double expected = kDailyBonus;
    for (const Millis delay : {0, 200, 2000}) { // on the field, in the fade, on the results
        startBattle();
        runningField(player)->gameEndHandler(true);
        player.wait(delay);
        EXPECT_EQ(goldAfterRestart(), expected += kReward) << delay;
    }
}

TEST_F(ExitTest, ABattleThatIsStillBeingResumedIsKept) {
    startBattle();
    goldAfterRestart();
    const std::string save = player.documents.read("tempsave");
    ASSERT_NE(save, "");

    player.tap(player.imageAt("btn_play"));
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "screenGame"; }));
    ASSERT_EQ(runningField(player), nullptr);
    player.exit();
    EXPECT_EQ(player.documents.read("tempsave"), save);
}

} // namespace
} // namespace dunmarrow
