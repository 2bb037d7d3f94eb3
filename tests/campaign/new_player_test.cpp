// A newcomer's first evening with the shipped levels, once by touches alone and once by controller keys alone.

#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

// Each thing that the route asks of the player.
struct Hands {
    std::function<void()> play;
    std::function<void(const CampaignLevel&)> chooseLevel; // from the map
    std::function<void()> goOn;                            // in the tutorial
    std::function<void(const std::string& unitId)> hire;
    std::function<void()> turnPage; // of the results or the story
    std::function<void()> leaveCity;
};

// Looks at the screen once a second of game time and answers whatever it finds, the tutorial
// before the hiring. The limit of 600 turns keeps a battle that never ends from hanging the test;
// the final waitFor then has no results screen to find.
void fightToTheEnd(Player& p, const Hands& hands) {
    for (int second = 0; second < 600 && p.sceneName() == "screenGame"; ++second) {
        if (p.findImage("face_1.png")) hands.goOn();
        if (p.findImage("unitsIco/warrior")) hands.hire("warrior");
        p.wait(1000);
    }
    p.waitFor("screenLevelOver");
}

void playTheFirstEvening(Player& p, const Hands& hands) {
    p.waitFor("screenMenu");
    // Held by value and not by reference, because it is read again after the restart further down.
    const Levels maps = p.game().content.maps;
    hands.play();
    p.waitFor("screenMap");
    hands.chooseLevel(maps[0]);
    p.waitFor("screenGame");
    ASSERT_TRUE(p.findImage("face_1.png"));
    fightToTheEnd(p, hands);

    ASSERT_TRUE(p.reads("victory"));
    // The first turn goes from the victory to the army page, the second leaves the results for the
    // city.
    hands.turnPage();
    EXPECT_TRUE(p.reads("army"));
    hands.turnPage();
    p.waitFor("screenCity");
    hands.leaveCity();
    p.waitFor("screenMap");
    ASSERT_TRUE(p.waitUntil([&] { return p.reads("new_page_revealed"); }));
    // The story is over when comix_mc is null. At most 20 pages are turned, so a story that does
    // not close cannot loop for ever.
    for (int i = 0; i < 20 && p.game().director.getCurrHandler()->comix_mc; ++i)
        hands.turnPage();
    p.wait(700);

    hands.chooseLevel(maps[1]);
    p.waitFor("screenGame");
    hands.goOn();
    p.wait(1500);
    hands.hire("tax_collector");
    p.wait(1000);
    ASSERT_TRUE(p.findImage("units/tax_collector"));
    // The game is left in the middle of the second battle, with a unit just hired, so that there
    // is something to resume.
    p.exit();

    p.restart();
    p.waitFor("screenMenu");
    hands.play();
    // Play goes straight to the battle this time and not to the map, because a saved battle is
    // waiting.
    p.waitFor("screenGame");
    Progression& progress = p.game().progress;
    EXPECT_EQ(progress.getCurrentLevel(), maps[1].tag);
    EXPECT_TRUE(p.findImage("units/tax_collector"));
    // Just the first battle counts as won, as the second is still being fought. The 1640 in money
    // is likewise the pay for one win, not paid again by the restart.
    EXPECT_EQ(progress.login_obj_get_wins(), 1);
    EXPECT_EQ(progress.login_obj_get_item_lvl("tutorial1"), 1);
    EXPECT_EQ(progress.login_obj_get_money(), 140 + 1000 + 500);
    EXPECT_THAT(p.missing(), testing::IsEmpty());
}

TEST(NewPlayer, PlaysByTouchesAlone) {
    Player p;
    playTheFirstEvening(p, {.play = [&] { p.tapImage("btn_play"); },
                            .chooseLevel = [&](const CampaignLevel& level) { p.tapImage(level.ico); },
                            .goOn = [&] { p.tap(p.imageAt("face_1.png")); },
                            .hire = [&](const std::string& id) { p.tap(p.imageAt("unitsIco/" + id)); },
                            .turnPage =
                                [&] {
                                    // The wait gives the page time to turn before the route looks
                                    // at the screen again.
                                    p.tap({640, 360}), p.wait(700);
                                },
                            .leaveCity = [&] { p.tapImage("ico_go2"); }});
}

TEST(NewPlayer, PlaysByControllerKeysAlone) {
    Player p;
    const auto chooseLevel = [&](const CampaignLevel& level) {
        // The way is measured from the first level, where the selection is taken to stand. For
        // that level itself it is zero and no direction key is pressed. Just the sign of x counts,
        // so this serves for a neighbour to the side and not for one further along.
        const Point way = Point{level.x, level.y} - Point{p.game().content.maps[0].x, p.game().content.maps[0].y};
        if (way.x != 0) p.pressAll({way.x > 0 ? Key::right : Key::left});
        p.pressAll({Key::buttonA});
    };
    const auto hire = [&](const std::string& id) {
        // The warrior is reached with left and any other id with right, which fits the two units
        // that the route hires. A new unit on the route would need its own key here.
        p.press(id == "warrior" ? Key::left : Key::right);
        p.press(Key::buttonA);
    };
    playTheFirstEvening(p, {.play =
                                [&] {
                                    p.pressAll({Key::buttonA, Key::buttonA});
                                }, // the first wakes the controller
                            .chooseLevel = chooseLevel,
                            .goOn = [&] { p.press(Key::buttonA); },
                            .hire = hire,
                            .turnPage = [&] { p.pressAll({Key::buttonA}); },
                            .leaveCity = [&] { p.pressAll({Key::rightShoulderButton1}); }});
}

} // namespace
} // namespace dunmarrow
