/*
 * Walks through the four lessons of the battle and checks which step is shown, what moves it on,
 * and when the profile records it as learnt. Each test begins with a profile that lacks the lesson
 * in question, so that the battle opens it. Steps are told by their text on the screen, and the
 * panel is tapped by its face. Some steps wait for that tap and others for a deed such as a hire
 * or a cast. The last tests look at the panel's place and at a battle that ends in mid-lesson.
 */
#include "battle/field/combat.hpp"
#include "battle/hud_fixture.hpp"

namespace dunmarrow {
namespace {

class Tutorials : public HudTest {
protected:
    bool shows(int set, int step) {
        return player().reads("game_tutorial_" + std::to_string(set) + "_" + std::to_string(step));
    }
    // Lets the battle run a second at a time, for two minutes at most, and returns false if the
    // step never came.
    bool reaches(int set, int step) {
        for (int second = 0; second < 120 && !shows(set, step); ++second)
            player().wait(1000);
        return shows(set, step);
    }
    void tapPanel() { player().tapImage("face_1"); }
    // Strikes down every enemy unit and building until the battle is won.
    void winTheBattle() {
        // Runs again at each poll, so enemies that arrive later fall as well.
        const auto strikeAll = [&] {
            for (objUnit* unit : field().units.alliesOf(_enemy_gid))
                _damageUnit(field(), *unit, 1e9);
            for (objBuilding* building : getBuildingsList(field(), _enemy_gid))
                _damageUnit(field(), *building, 1e9);
            return field().hasEnded();
        };
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(player().waitUntil(strikeAll, 60'000));
        ASSERT_GT(field().level_obj.win, 0);
    }
};

// Begins with a comma because begin appends it after the profile's items.
constexpr const char* kOneWin = R"(, "first": {"win": 1, "diff": 1})";

TEST_F(Tutorials, TheFirstFightHoldsTheEnemyBackUntilTheRatIsDead) {
    begin("first", "", R"(, "slots": ["warrior"])");
    // Half a minute without a tap changes nothing: the step stays, no unit can be hired and no
    // enemy comes.
    player().wait(30'000);
    EXPECT_TRUE(shows(1, 1));
    EXPECT_FALSE(player().findImage("unitsIco/warrior"));
    EXPECT_EQ(field().units.size(), 0u);

    tapPanel();
    // The first tap lets in a single rat, and the second asks for the soldiers who will kill it.
    EXPECT_EQ(getUnitsTypeCount(field(), _enemy_gid, UnitType::giant_rat), 1);
    tapPanel();
    EXPECT_TRUE(shows(1, 2));
    for (int i = 0; i < 2; ++i)
        player().tapImage("unitsIco/warrior"), player().wait(1000);
    // The third step comes only after the fight, so the battle has to run on until then.
    ASSERT_TRUE(reaches(1, 3));

    tapPanel();
    EXPECT_EQ(level("tutorial1"), 1);
    EXPECT_FALSE(player().findImage("face_1"));
    // With the lesson over, the enemy's ordinary attacks begin.
    EXPECT_TRUE(player().waitUntil([&] { return getUnitsCount(field(), _enemy_gid) > 0; }, 15'000));
}

TEST_F(Tutorials, TaxesAreTheOnlyIncomeUntilTheLessonEnds) {
    begin("second", "", R"(, "slots": ["warrior"])" + std::string(kOneWin));
    // The profile has only a warrior in its slots, so the lesson has put the collector there
    // itself.
    EXPECT_EQ(player().game().progress.login_obj_slots_get(2), UnitType::tax_collector);
    player().wait(5000);
    // The silver has not grown in five seconds, as ordinary income is held back.
    EXPECT_EQ(silver(), 300);

    EXPECT_TRUE(shows(2, 1));
    tapPanel();
    EXPECT_TRUE(shows(2, 2));
    player().tapImage("unitsIco/tax_collector");
    EXPECT_TRUE(shows(2, 3));
    EXPECT_TRUE(player().findText("0/400"));
    ASSERT_TRUE(reaches(2, 4));
    // What is left equals the taxes alone, so the first 300 went on the collector.
    EXPECT_EQ(field().level_obj.silver_taxes, silver());

    tapPanel();
    EXPECT_EQ(level("tutorial2"), 1);
    player().wait(1500);
    EXPECT_GT(silver(), field().level_obj.silver_taxes);
}

TEST_F(Tutorials, AFullRosterBorrowsItsTaxCollector) {
    begin("second", R"(, "ranger": 1)", R"(, "slots": ["warrior", "ranger"])" + std::string(kOneWin));
    tapPanel();
    EXPECT_TRUE(player().findImage("unitsIco/tax_collector"));
    // The collector is on the bar but not in the saved roster, whose two places stay as the player
    // filled them.
    EXPECT_THAT(player().game().progress.roster(), testing::ElementsAre(UnitType::warrior, UnitType::ranger));
}

TEST_F(Tutorials, SpellsTellAMissFromAHit) {
    begin("second", R"(, "tutorial1": 1, "lightning": 1)", "");
    const Point spell = player().imageAt("spellsIco/lightning");
    tapPanel(); // only a cast moves it on
    EXPECT_TRUE(shows(3, 1));
    // A cast on empty ground leads to the step for a miss, and only the one on an enemy completes
    // the lesson.
    player().drag(spell, {600, 200});
    EXPECT_TRUE(shows(3, 2));
    player().drag(spell, onScreen(addEnemy({700, 300}).position()));
    player().frames(1);
    EXPECT_TRUE(shows(3, 3));
    tapPanel();
    EXPECT_EQ(level("tutorial_magic"), 1);
}

TEST_F(Tutorials, DraggingGathersFourSoldiers) {
    begin("second", R"(, "tutorial1": 1)", R"(, "slots": ["warrior"])");
    const Point warrior = icon("warrior");
    EXPECT_TRUE(shows(4, 1));
    tapPanel();
    for (const double x : {900, 600, 350, 100}) {
        EXPECT_TRUE(shows(4, 2));
        player().drag(warrior, onScreen({x, 200}));
        // Just longer than the warrior's reload of 1200, or the next drag would be refused.
        player().wait(1250);
    }
    EXPECT_TRUE(shows(4, 3));
    // The drops lie at least 250 apart, so none of the four counts as gathered yet.
    EXPECT_TRUE(player().findText("0/4"));

    // The first soldier stays as the meeting point, so three drags gather all four.
    for (std::size_t i = 1; i < 4; ++i)
        player().drag(onScreen(army()[i]->position()), onScreen(army()[0]->position() - Point{70, 0}));
    player().frames(1);
    EXPECT_TRUE(shows(4, 4));
    tapPanel();
    EXPECT_EQ(level("tutorial_drag"), 1);
}

// The panel keeps to the bottom right corner beside a short unit bar, and stands on top of one that reaches under it.
TEST_F(Tutorials, ThePanelLeavesTheUnitBarInSight) {
    const struct {
        std::vector<std::string> roster;
        bool onTopOfTheBar;
    } cases[] = {
        {{"warrior", "ranger"}, false},
        {{"warrior", "ranger", "paladin", "gnom", "knightarcher", "highelf", "mag_blue", "mag_red", "dwarrior",
          "barbarian"},
         true},
    };
    for (const auto& [roster, onTopOfTheBar] : cases) {
        std::string items = R"(, "tutorial1": 1)";
        std::string slots;
        for (const std::string& type : roster) {
            items += R"(, ")" + type + R"(": 1)";
            slots += (slots.empty() ? "\"" : ", \"") + type + "\"";
        }
        // Each case builds a new player, so nothing of the previous battle remains.
        begin("second", items, R"(, "slots": [)" + slots + "]");
        ASSERT_TRUE(shows(4, 1));
        const auto face = player().findImage("face_1");
        const auto last = player().findImage("unitsIco/" + roster.back() + ".png");
        ASSERT_TRUE(face && last);
        // Pictures are placed by their middle and y grows downwards, so a panel on top of the bar
        // has its lower edge at a smaller y than the icon's upper edge.
        const double panelBottom = face->at.y + face->size.h / 2;
        EXPECT_EQ(panelBottom < last->at.y - last->size.h / 2, onTopOfTheBar) << roster.size();
    }
}

// A victory counts the lesson open at its end as learnt, whether it still runs or only waits for its last tap, and
// that tap, after the end, counts nothing more. After a defeat a lesson that runs is not recorded.
TEST_F(Tutorials, OneOpenAtTheEndOfTheBattleIsLearntOnlyByAVictory) {
    const struct {
        bool waitsForTheLastTap;
        bool won;
        int learnt;
    } cases[] = {{false, true, 1}, {true, true, 1}, {false, false, 0}};
    for (const auto& [waitsForTheLastTap, won, learnt] : cases) {
        SCOPED_TRACE(std::string(won ? "won" : "lost") + (waitsForTheLastTap ? ", at the last tap" : ", running"));
        begin("first", "", R"(, "slots": ["warrior"])");
        if (waitsForTheLastTap) {
            // Two taps and one hire bring the lesson to its last step, where only a tap is still
            // due.
            tapPanel();
            tapPanel();
            player().tapImage("unitsIco/warrior");
            ASSERT_TRUE(reaches(1, 3));
        }
        // Kept from before the end, so that the late tap can still go to the panel's place.
        const Point panel = player().imageAt("face_1");
        if (won)
            winTheBattle();
        else
            field().gameEndHandler(false);
        // Recorded as the battle ends, before the late tap.
        EXPECT_EQ(level("tutorial1"), learnt);
        player().tap(panel);
        player().waitFor("screenLevelOver");
        EXPECT_FALSE(player().findImage("face_1"));
        player().restart();
        player().waitFor("screenMenu");
        // Read again after a restart, which shows that the result was saved and that the tap added
        // nothing.
        EXPECT_EQ(level("tutorial1"), learnt);
    }
}

} // namespace
} // namespace dunmarrow
