/*
 * Plays battles with a controller's buttons and then with the keyboard alone, and checks what was
 * hired, cast, scrolled or paused. Each test starts in a trained battle on a level where no enemy
 * comes, so enemies are those that the test adds. Keys go in one after another, and their meaning
 * depends on what came before: the pointer's place, an open aim, an open pause. The order of the
 * presses is therefore part of each test.
 */
#include "battle/hud_fixture.hpp"

#include "battle/hud/hud.hpp"

namespace dunmarrow {
namespace {

// The spell row holds lightning; the unit row a warrior and a ranger. The pointer starts on the spell.
class Controller : public HudTest {
protected:
    void SetUp() override {
        beginTrained(R"(, "lightning": 1, "ranger": 1, "ranger_guild": 1)", R"(, "slots": ["warrior", "ranger"])",
                     Build::gamestick);
    }

    // The wait after the release lets movement that outlasts the key come to rest before the next
    // reading.
    void hold(Key key, Millis time) {
        player().key(key, KeyPhase::down);
        player().wait(time);
        player().key(key, KeyPhase::up);
        player().wait(600);
    }

    // The field's origin moves left on the screen as the view goes right, so a scroll to the right
    // counts as positive.
    double scrolledBy(Key key) {
        const double before = onScreen({}).x;
        hold(key, 500);
        return before - onScreen({}).x;
    }
};

TEST_F(Controller, ThePointerHiresAndXHiresAgain) {
    // With nothing hired yet, X has nothing to repeat. The second right finds no further icon and
    // leaves the pointer on the ranger.
    player().pressAll({Key::buttonX, Key::down, Key::right, Key::right});
    EXPECT_TRUE(army().empty());
    // U hires a ranger again although the pointer has already moved to the warrior: it repeats the
    // last hire, not the choice under the pointer.
    player().pressAll({Key::buttonA, Key::left, Key::u, Key::space});
    ASSERT_EQ(army().size(), 3u);
    EXPECT_EQ(army()[0]->_type, UnitType::ranger);
    EXPECT_EQ(army()[1]->_type, UnitType::ranger);
    EXPECT_EQ(army()[2]->_type, UnitType::warrior);
}

TEST_F(Controller, ThePointersBoxSlidesInWithItsIcon) {
    const IconBar& spells = static_cast<screenGame&>(*player().game().director.getCurrHandler()).hud().spells;
    // The two children are the spell's icon and the pointer's box.
    ASSERT_EQ(spells.numChildren(), 2u);
    EXPECT_EQ(spells.children().front()->position(), spells.children().back()->position());
}

TEST_F(Controller, AimsCancelsAndCastsWhereItLastAimed) {
    player().pressAll({Key::buttonA});
    EXPECT_EQ(player().imageAt("cursor_magic"), (Point{640, 360}));
    hold(Key::right, 500); // half a unit a millisecond
    const Point aim = player().imageAt("cursor_magic");
    EXPECT_NEAR(aim.x, 890, 1);
    player().pressAll({Key::buttonB});
    EXPECT_FALSE(player().findImage("cursor_magic"));

    // The enemy stands where the cancelled aim was. The first Y brings the cursor back there and
    // the second casts, so a cursor reset to the middle would miss it.
    addEnemy(field().camera.toField(aim));
    player().pressAll({Key::buttonY, Key::buttonY});
    EXPECT_EQ(field().level_obj.casted, 1);
}

TEST_F(Controller, ShouldersScrollUntilTheTriggerHasSpoken) {
    EXPECT_NEAR(scrolledBy(Key::rightShoulderButton2), 1000, 1);
    // Scrolling back needs the room that the scroll before it made.
    EXPECT_NEAR(scrolledBy(Key::leftShoulderButton1), -200, 1);
    // Even a trigger at rest is enough: once its axis has reported, the scroll key no longer moves
    // the view.
    player().axis(Axis::z, 0);
    EXPECT_NEAR(scrolledBy(Key::e), 0, 0.1);
    player().axis(Axis::z, -1);
    player().wait(1000);
    // The trigger takes back the remaining 800 and stops at the field's left edge.
    EXPECT_EQ(onScreen({}).x, 0);
}

TEST_F(Controller, TheFaceButtonsWorkThePause) {
    player().pressAll({Key::buttonB, Key::buttonX});
    EXPECT_TRUE(player().reads("music_off"));
    EXPECT_TRUE(player().reads("sound_on"));
    const Millis time = field().level_obj.time;
    player().pressAll({Key::buttonY, Key::buttonB});
    EXPECT_FALSE(player().game().korviSoundsIns.getSoundBol());
    // The level's clock stands still during the pause, so this time has passed since B closed it.
    EXPECT_NEAR(field().level_obj.time, time + 700, 20);

    player().pressAll({Key::buttonB, Key::buttonA});
    player().waitFor("screenMap");
}

TEST_F(Controller, TheKeyboardAloneAimsHiresScrollsAndPauses) {
    player().pressAll({Key::space});
    hold(Key::right, 500);
    const Point aim = player().imageAt("cursor_magic");
    player().pressAll({Key::deleteBack});
    EXPECT_FALSE(player().findImage("cursor_magic"));
    addEnemy(field().camera.toField(aim));
    player().pressAll({Key::y});
    EXPECT_NEAR(player().imageAt("cursor_magic").x, aim.x, 0.1); // where it was when the cancel was pressed
    player().pressAll({Key::space});
    EXPECT_EQ(field().level_obj.casted, 1);

    player().pressAll({Key::down, Key::space});
    // Without this wait the repeat would be refused as still reloading.
    player().wait(1300); // the reload of either
    player().pressAll({Key::u});
    ASSERT_EQ(army().size(), 2u);
    EXPECT_EQ(army()[0]->_type, army()[1]->_type);

    // The four scrolls go to 1000, 1200, 1000 and 0, so no edge of the field cuts one short.
    EXPECT_NEAR(scrolledBy(Key::d), 1000, 1);
    EXPECT_NEAR(scrolledBy(Key::e), 200, 1);
    EXPECT_NEAR(scrolledBy(Key::q), -200, 1);
    EXPECT_NEAR(scrolledBy(Key::a), -1000, 1);

    player().pressAll({Key::deleteBack, Key::u});
    EXPECT_TRUE(player().reads("music_off"));
    const Millis time = field().level_obj.time;
    player().pressAll({Key::y, Key::deleteBack});
    EXPECT_FALSE(player().game().korviSoundsIns.getSoundBol());
    EXPECT_NEAR(field().level_obj.time, time + 700, 20);
    player().pressAll({Key::deleteBack, Key::space});
    player().waitFor("screenMap");
}

} // namespace
} // namespace dunmarrow
