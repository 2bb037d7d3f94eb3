/*
 * Plays a level called glade with the decor editor switched on, works the editor by taps and
 * drags, and judges it by the saved XML, the pictures on show and the battle field itself. A test
 * has to call begin first, since that builds the player which the other helpers use and enters the
 * battle. From there nextMode steps through the modes, onScreen turns places on the field into
 * points to touch, and save returns what the editor wrote.
 */
#include "battle/field/field.hpp"
#include "battle/screen_game.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using namespace testing;

// A screen point, not a field point, so it is passed to drag without onScreen.
constexpr Point kBin{1260, 700};

// The decors go in as the last children of the level, so lines saved by the editor can be fed back
// unchanged.
std::string levelWith(const std::string& decors) {
    return R"(<maps><level tag="glade" lvl="5" w="3000" x="100" y="100" ico="lock.png">
        <node id="a" x="2800" y="300" neighbors="b"/> <node id="b" x="200" y="300" neighbors="a"/>
        <enemypath start="a" stop="b"/> <building type="rat_burrow" gid="1" x="2800" y="300"/>)" +
           decors + "</level></maps>";
}

class DecorEditorTest : public Test {
protected:
    // A second call replaces the player along with its documents, so the new game knows only the
    // decors passed in here.
    void begin(const std::string& decors, bool editor = true) {
        const std::string profile = R"({"slots": ["warrior"], "items": {"warrior": 1, "castle": 1, "tutorial1": 1,
                                        "tutorial2": 1, "tutorial_magic": 1, "tutorial_drag": 1}})";
        player.emplace(Scenario{.setup = {.target = {.editor = editor}},
                                .documents = {{"user03", profile}},
                                .resources = {{"data/maps.xml", levelWith(decors)}}});
        player->battle("glade");
        player->wait(1000);
    }

    // The cast is unchecked and holds only while the battle is the current screen, which begin
    // sees to.
    Field& field() { return static_cast<screenGame&>(*player->game().director.getCurrHandler()).field; }
    Point onScreen(Point onField) { return field().game_mc.localToContent(onField); }
    void nextMode() { player->tapImage("editor/mode_"); }

    // The topmost sprite that plays this animation, which is the palette's while that is shown.
    std::optional<Point> spriteOf(const std::string& id) {
        // Later images overwrite earlier ones, so the last match wins; with no match the result
        // stays empty.
        std::optional<Point> place;
        for (const Seen& image : player->images())
            if (image.sequence == id) place = image.at;
        return place;
    }

    std::string save() {
        player->tapImage("editor/save");
        return player->documents.read("decor_glade.xml");
    }

    std::optional<Player> player;
};

TEST_F(DecorEditorTest, FourModesFreezeTheBattleAndTheFifthTapLetsItRun) {
    begin("");
    for (const std::string mode : {"add", "move", "change", "clone"}) {
        nextMode();
        // Read after the tap, so silver earned while the battle still ran does not spoil the
        // comparison.
        const double silver = field().player_obj.points();
        player->wait(5000);
        EXPECT_EQ(field().player_obj.points(), silver) << mode;
        EXPECT_TRUE(player->findImage("mode_" + mode));
        EXPECT_TRUE(spriteOf("oak"));
        EXPECT_FALSE(player->findImage("unitsIco/warrior"));
    }
    nextMode();
    const double silver = field().player_obj.points();
    player->wait(60'000);
    EXPECT_GT(field().player_obj.points(), silver);
    EXPECT_FALSE(spriteOf("oak"));

    player->tapImage("unitsIco/warrior");
    EXPECT_EQ(field().units.size(), 0) << "nobody is hired and no enemy comes";
    EXPECT_THAT(player->missing(), IsEmpty());
}

TEST_F(DecorEditorTest, PlacesMovesRemovesAndSavesLinesThatLoadAsPartOfALevel) {
    // The bush stands left of the field at x -5 and is missing from the text saved below, as is
    // the stump that goes into the bin.
    begin(R"(<decor type="pond" x="600" y="300"/> <decor type="well" x="300" y="200"/>
             <decor type="bush" x="-5" y="200"/> <decor type="stump" x="500" y="100"/>)");
    nextMode();
    // Fractions are cut off: 700.7 and 250.7 are saved as 700 and 250.
    player->drag(spriteOf("oak").value(), onScreen({700.7, 250.7}));
    // The well at 300,200 is gripped 30 off in both directions, and it lands where the finger
    // ends, at 410,260, not at 380,230 as it would if the grip were kept.
    player->drag(onScreen({330, 230}), onScreen({410.9, 260.9}));
    EXPECT_FALSE(player->findText("decor_removed"));
    player->drag(onScreen({500, 100}), kBin);
    EXPECT_TRUE(player->findText("decor_removed"));

    const std::string lines = "\r<decor type='well' x='410' y='260'/>"
                              "\r<decor type='oak' x='700' y='250'/>"
                              "\r<decor type='pond' x='600' y='300'/>";
    ASSERT_EQ(save(), "<decors>" + lines + "\r</decors>");

    // The saved lines now load in a game without the editor: the well and the oak become standing
    // decors, the pond a background one.
    begin(lines, false);
    ASSERT_EQ(field().scenery.decor_objs.size(), 2);
    EXPECT_EQ(field().scenery.decor_objs[1]->position(), (Point{700, 250}));
    EXPECT_EQ(field().scenery.decor_bg_objs.at(0)->_sname, "pond");
}

TEST_F(DecorEditorTest, ACellDroppedInTheCornerPlacesNothing) {
    begin("");
    nextMode();
    player->drag(spriteOf("oak").value(), kBin);
    EXPECT_TRUE(player->findText("decor_removed"));
    EXPECT_EQ(save(), "<decors>\r</decors>");
}

TEST_F(DecorEditorTest, OfTwoDecorsAlikeTheStandingOneIsTakenAndTwoFingersMayHoldIt) {
    begin(R"(<decor type="pond" x="380" y="200"/> <decor type="well" x="420" y="200"/>)");
    // The pond is 20 to the left of this point and the well 20 to the right, so distance cannot
    // decide which one is taken.
    const Point between = onScreen({400, 200});
    player->down(between, 1);
    player->drag(between, kBin);
    // By now the other finger has thrown the well away, so this one moves and lifts with its decor
    // already gone.
    player->move(kBin, 1);
    player->up(kBin, 1);
    EXPECT_EQ(save(), "<decors>\r<decor type='pond' x='380' y='200'/>\r</decors>");
}

} // namespace
} // namespace dunmarrow
