/*
 * Opens the city of a debug build, where units stand in panels, and drags them with and without
 * Shift or Control to set the drawing offsets of their acts. Results are read from three places:
 * the text at the panel, the deltas file among the documents and the offsets held by the running
 * game. A test opens the city first, and finds a panel before touching it, because panel looks for
 * a label that still faces north.
 */
#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using namespace testing;

// The city of a debug build, where the only offset so far is that of the warrior's walk upwards.
class OffsetEditorTest : public Test {
protected:
    // The unit type is set before the scene is opened; nullopt leaves the choice to the editor.
    void openCity(std::optional<UnitType> selected = UnitType::warrior) {
        player.game().editor_selected_unit = selected;
        player.scene("screenCity");
        player.wait(1000);
    }

    // The feet of the unit that has not been touched yet and plays this act.
    Point panel(const std::string& act) { return player.textAt(act + ",n") - Point{0, 86}; }

    // The keys go down before the touch and come up after it, so they are held for the whole drag.
    void dragHolding(std::initializer_list<Key> keys, Point from, Point by) {
        for (const Key key : keys)
            player.key(key, KeyPhase::down);
        player.down(from);
        player.move(from + by);
        player.up(from + by);
        for (const Key key : keys)
            player.key(key, KeyPhase::up);
    }

    std::string saved() const { return player.documents.read("deltas_warrior.txt"); }

    // A lone semicolon stands for an export without entries, so the one known offset comes from
    // the second export.
    Player player{{.setup = {.target = {.debug = true}},
                   .documents = {},
                   .resources = {{"data/ostrel_export.txt", ";"},
                                 {"data/ostrel_export_2.txt", "warrior/warrior_go_nw:3,-8;"},
                                 {"data/ostrel_export_3.txt", ";"}}}};
};

TEST_F(OffsetEditorTest, EightPanelsShowTheTestTypeUntilTheBestiaryHasChosenOne) {
    openCity(std::nullopt);
    for (const char* act : {"attack", "go", "death", "idle", "super_attack", "mutationin", "mutationout", "muz"})
        EXPECT_TRUE(player.findText(std::string(act) + ",n")) << act;
    // A single step down is enough to have a file written, and its name tells which type was on
    // show.
    dragHolding({Key::leftShift}, panel("go") + Point{0, 40}, {0, 1});
    EXPECT_THAT(player.documents.read("deltas_pirate.txt"), StartsWith("pirate/"));
    EXPECT_THAT(player.missing(), Each(Not(HasSubstr("pirate"))));
}

TEST_F(OffsetEditorTest, APlainTouchOnlyTurnsTheUnit) {
    openCity();
    // It starts 40 below the feet and ends 80 to their left, level with them, which turns the unit
    // to sw.
    dragHolding({}, panel("go") + Point{0, 40}, {-80, -40});
    EXPECT_TRUE(player.findText("go,sw"));
    EXPECT_FALSE(player.documents.has("deltas_warrior.txt"));
}

TEST_F(OffsetEditorTest, ShiftMovesDownAndControlSidewaysAndTheFileHoldsEveryOffsetOfTheType) {
    openCity();
    // Kept for both drags, since after the first touch the label need not say "attack,n" any more.
    const Point below = panel("attack") + Point{0, 40};
    // Shift drops the 7 sideways and keeps the 20 down. The file holds y doubled and with its sign
    // turned, hence -40, while the label shows 20.
    dragHolding({Key::leftShift}, below, {7, 20});
    EXPECT_EQ(saved(), "warrior/warrior_go_nw:3,-8;warrior/warrior_attack_se:0,-40;");
    EXPECT_TRUE(player.findText("0,20"));

    // Control wins, and a drag that ends over another panel still belongs to the first.
    dragHolding({Key::leftShift, Key::leftControl}, below, {200.5, 9});
    // Sideways 200.5 is cut to 200 and the 9 down is ignored, so y stays at 20, which is -40 in
    // the file.
    EXPECT_EQ(saved(), "warrior/warrior_go_nw:3,-8;warrior/warrior_attack_se:200,-40;");
    EXPECT_EQ(player.game().game_art.deltas.at("warrior_attack_se"), (Point{200, 20}));
}

TEST_F(OffsetEditorTest, AMirroredSideIsShownAsABattleWillDrawIt) {
    openCity();
    const Point feet = panel("idle");
    // On this side the file gets the 5 as dragged, under sw, and the label shows it negated.
    dragHolding({Key::leftControl}, feet + Point{60, 0}, {5, 0});
    EXPECT_THAT(saved(), HasSubstr("warrior_idle_sw:5,0;"));
    EXPECT_TRUE(player.findText("-5,0"));

    // Turning the unit away and back shows that the offset is kept for the side and not lost with
    // the touch.
    player.tap(feet + Point{0, 60});
    player.tap(feet + Point{60, 0});
    EXPECT_TRUE(player.findText("-5,0"));
}

} // namespace
} // namespace dunmarrow
