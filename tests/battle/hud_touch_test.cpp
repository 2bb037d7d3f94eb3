/*
 * Plays battles by touch: tapping and dragging icons, carrying units, scrolling, pausing and
 * resizing. Each test starts a trained battle through the fixture, acts at points on the screen,
 * and then reads the field, the silver or the texts shown. Points on the field pass through
 * onScreen just before use, because a scroll changes where they lie. Several tests set the silver
 * or add units directly, which skips the price and the reload and leaves only the rule under test.
 */
#include "battle/hud_fixture.hpp"

namespace dunmarrow {
namespace {

using HudTouch = HudTest;

constexpr double kStartingSilver = 1900;
constexpr double kWarriorCost = 450;
constexpr Millis kWarriorReload = 1200;

TEST_F(HudTouch, ATapHiresAtTheCastleAndADragWhereItDrops) {
    beginTrained();
    const Point warrior = icon("warrior");
    player().tap(warrior);
    ASSERT_EQ(army().size(), 1u);
    // A tap always hires at this spot by the castle, while a drag decides the place itself.
    EXPECT_EQ(army()[0]->position(), (Point{150, 330}));
    EXPECT_EQ(silver(), kStartingSilver - kWarriorCost);

    // The icon is still reloading from the first hire, so neither the tap nor the drag may add a
    // unit.
    player().tap(warrior);
    player().drag(warrior, onScreen({600, 300}));
    EXPECT_TRUE(player().reads("reloading"));
    EXPECT_EQ(army().size(), 1u);

    // One frame more than the reload, so that the bar has seen it end.
    player().wait(kWarriorReload + kFrameTime);
    player().drag(warrior, onScreen({600, 300}));
    ASSERT_EQ(army().size(), 2u);
    EXPECT_NEAR(army()[1]->x, 600, 0.01);
    EXPECT_NEAR(army()[1]->y, 300, 0.01);
    EXPECT_EQ(field().level_obj.hired, 2);
}

TEST_F(HudTouch, EachRefusalLeavesTheSilverAlone) {
    beginTrained(R"(, "tax_collector": 1)", R"(, "slots": ["warrior", "tax_collector"])");
    const Point warrior = icon("warrior");
    const Point collector = icon("tax_collector");
    const Point grass = onScreen({600, 300});

    // One silver short: both ways of hiring must refuse, and neither may take anything.
    field().player_obj.setPoints(kWarriorCost - 1);
    player().tap(warrior);
    EXPECT_TRUE(player().reads("need_more_money"));
    player().drag(warrior, grass);
    EXPECT_TRUE(army().empty());
    EXPECT_EQ(silver(), kWarriorCost - 1);

    // One collector, and one more for the castle's level. The limit is told before the price.
    field().addUnitEx(_player_gid, UnitType::tax_collector, {300, 300});
    field().addUnitEx(_player_gid, UnitType::tax_collector, {300, 300});
    // Lets the bar count the two collectors before it is asked for a third.
    player().frames(1);
    field().player_obj.setPoints(0);
    player().drag(collector, grass);
    EXPECT_TRUE(player().reads("unit_limit_full"));
    EXPECT_TRUE(player().findText("MAX"));

    field().player_obj.setPoints(1000);
    // The silver would be enough, so only the fallen castle can be the reason for the refusal. The
    // army of two is the collectors.
    field().castle_mc->_dead = true;
    player().tap(warrior);
    EXPECT_EQ(army().size(), 2u);
    EXPECT_EQ(silver(), 1000);
}

TEST_F(HudTouch, ASpellIsPaidForOnlyWhenItStrikes) {
    beginTrained(R"(, "lightning": 1)");
    const Point spell = player().imageAt("spellsIco/lightning");
    const double price = *player().game().content.data_xml.get_xml_item("lightning")->cast;
    objUnit& enemy = addEnemy({700, 300});

    // A drop far from the enemy and a drop back on the bar both cost nothing.
    player().drag(spell, onScreen({300, 150}));
    player().drag(spell, icon("warrior"));
    EXPECT_EQ(silver(), kStartingSilver);

    field().player_obj.setPoints(price - 1);
    player().drag(spell, onScreen(enemy.position()));
    EXPECT_TRUE(player().reads("need_more_money"));
    EXPECT_FALSE(enemy.isHurt());

    // Exactly the price is enough and leaves 0.
    field().player_obj.setPoints(price);
    player().drag(spell, onScreen(enemy.position()));
    EXPECT_EQ(silver(), 0);
    EXPECT_EQ(field().level_obj.casted, 1);
    // The silver goes at the drop, but the harm may follow up to a second later.
    EXPECT_TRUE(player().waitUntil([&] { return enemy.isHurt(); }, 1000));
}

TEST_F(HudTouch, OneFingerCarriesAUnitWhileAnotherScrolls) {
    beginTrained();
    objUnit& unit = field().addUnitEx(_player_gid, UnitType::warrior, {500, 300});
    player().down(onScreen(unit.position()), 1);
    player().down({1000, 100}, 2);
    player().move({780, 400}, 2);
    // The second finger went 220 to the left and 300 down. The view follows only its sideways
    // path, and the field's height shifts by a quarter of that, 55.
    EXPECT_EQ(onScreen({}).x, -220);
    EXPECT_DOUBLE_EQ(onScreen({}).y, -55);

    // With the field shifted by (-220, -55) the finger is over (880, 330), and the unit comes to
    // rest a little up and to the left of it.
    player().move({660, 275}, 1);
    player().wait(1000);
    EXPECT_NEAR(unit.x, 800, 0.01);
    EXPECT_NEAR(unit.y, 300, 0.01);

    player().up({660, 275}, 1);
    player().wait(1000);
    // Once let go, the unit walks on by itself.
    EXPECT_GT(unit.x, 820);

    player().move({1279, 0}, 2);
    // The finger's 499 to the right would put the origin at 279, but the view stops at the field's
    // edge.
    EXPECT_EQ(onScreen({}).x, 0);
}

TEST_F(HudTouch, AHeroIconComesFirstAndFindsItsHero) {
    beginTrained(R"(, "ranger": 7)",
                 R"(, "slots": ["warrior"], "hero_id1": "16", "heroes": {"16": {"id": "16", "lvl": 1}})");
    EXPECT_LT(icon("ranger").x, icon("warrior").x);
    objHero& hero = *field().my_heroes.at(0);
    // Out of sight, yet far enough from the field's end that the view can centre on him.
    hero.x = 2000;
    player().tap(icon("ranger"));
    player().wait(450);
    EXPECT_NEAR(onScreen(hero.position()).x, 640, 1);
}

TEST_F(HudTouch, PausingSavesStopsTheBattleAndLetsGoOfWhatIsHeld) {
    beginTrained();
    const Point warrior = icon("warrior");
    objUnit& unit = field().addUnitEx(_player_gid, UnitType::warrior, {500, 300});
    player().down(onScreen(unit.position()), 1);
    player().tapImage("btn_pause");
    // The finger lifts while the pause is open, so the pause itself must let go of the unit. That
    // it walks on afterwards shows that it did.
    player().up({0, 0}, 1);
    EXPECT_TRUE(player().documents.has("tempsave"));

    const Millis time = field().level_obj.time;
    player().tap(warrior);
    player().wait(5000);
    EXPECT_EQ(field().level_obj.time, time);
    EXPECT_EQ(army().size(), 1u);

    player().tapImage("btn_sound.png");
    EXPECT_FALSE(player().game().korviSoundsIns.getSoundBol());
    player().pressAll({Key::back});
    EXPECT_GT(unit.x, 510);
    EXPECT_LT(field().level_obj.time, time + 1000);

    // Back closed the pause above and opens it here. Leaving the battle from it also removes the
    // save.
    player().pressAll({Key::back});
    player().tapImage("btn_close");
    player().waitFor("screenMap");
    EXPECT_FALSE(player().documents.has("tempsave"));
}

TEST_F(HudTouch, ComingBackWaitsForATapAndAPauseWaitsForTheLoader) {
    beginTrained();
    player().battle("first");
    // The app goes away while the level still loads, so the pause and its save may come only when
    // the loader is done.
    player().suspend();
    player().resume();
    EXPECT_FALSE(player().documents.has("tempsave"));
    player().wait(2000);
    EXPECT_TRUE(player().documents.has("tempsave"));
    EXPECT_TRUE(player().reads("tap"));
    EXPECT_EQ(field().level_obj.time, 0);

    player().tap({640, 300});
    player().wait(500);
    EXPECT_FALSE(player().reads("tap"));
    EXPECT_GT(field().level_obj.time, 0);
}

TEST_F(HudTouch, AResizeLaysTheBarsOutAgain) {
    beginTrained();
    player().resize({1920, 1080});
    EXPECT_EQ(icon("warrior"), (Point{60, 1020}));
    EXPECT_EQ(field().camera.zoom(), 1.5);
    // 50 to the right of the icon's middle, which is still on it only if its touch area has grown
    // with the picture.
    player().tap({110, 1020});
    EXPECT_EQ(army().size(), 1u);
}

} // namespace
} // namespace dunmarrow
