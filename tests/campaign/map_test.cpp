/*
 * Plays the campaign map as a user would, by taps, drags and keys, and checks the screen, the
 * pictures shown and the stored progress. OnTheMap starts a Player and opens the map; its helpers
 * turn level tags and slot numbers into positions to tap. To show a battle's outcome, a test
 * writes it to the progress and then opens the map again, in that order, as comeBackFrom does.
 * Some tests go on to restart the game, to see what was kept.
 */
#include "campaign/map_view.hpp"
#include "support/small_campaign.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using enum UnitType;

// A fragment of the saved user data, without outer braces, since it is put into a larger object.
// Slot 2 is left empty so that tests can move a unit into a gap.
const std::string kArmy = R"("slots":{"1":"warrior","3":"ranger"},
    "items":{"warrior":1,"ranger":1,"mag_black":1,"skelet":1,"castle":1,"ranger_guild":1})";

Scenario withController(Scenario scenario) {
    scenario.setup.target.build = Build::gamestick;
    return scenario;
}

struct OnTheMap : Player {
    explicit OnTheMap(const Scenario& scenario) : Player(scenario) { scene("screenMap"); }

    Progression& progress() { return game().progress; }
    // The map is looked up at each call and not kept, because tests open the screen again. The
    // cast to a reference throws if the first child is something else, so a wrong screen fails the
    // test at once.
    MapView& map() { return dynamic_cast<MapView&>(*game().director.getCurrHandler()->children().front()); }

    void tapLevel(std::string_view tag) {
        // The tag must exist, as the result of find is used unchecked. The position is taken from
        // the marker itself and so follows the map's scrolling.
        tap(map().find(tag)->localToContent());
        wait(300);
    }
    void tapSlot(int slot) {
        // Slot 1 lies at x 2 * (48 + 44) = 184, and each further slot 88 to the right.
        tap({2.0 * (48 + 44 * slot), 654});
        wait(300);
    }
    std::string openLevels() {
        std::string tags;
        // Tags are joined in the order of the markers, not in the order of opening, so B appears
        // before D even when D opened first.
        for (const map_item* marker : map().markers())
            if (marker->open_map && !marker->lock) tags += marker->xml.tag;
        return tags;
    }
    void comeBackFrom(const std::string& tag, int win) {
        progress().login_obj_add_lvl(tag, {.id = tag, .diff = 1, .win = win});
        scene("screenMap");
        // Drops the sounds gathered so far, so that the next takeSounds returns just those made
        // after the map opened.
        takeSounds();
    }
};

// A to B to C in a line; D branches off A, and no path leads to it from C.
Scenario branching() {
    return {.resources = {{"data/maps.xml", "<maps>" + levelXml("A", 200, 700) + levelXml("B", 400, 690) +
                                                levelXml("C", 400, 500, R"(nowhere="1")") +
                                                levelXml("D", 380, 600, R"(parent="A")") + "</maps>"}}};
}

TEST(CampaignMap, AWinOpensItsChildrenAndTheNextLevelOneAfterAnother) {
    OnTheMap p(branching());
    p.tapLevel("B");
    EXPECT_EQ(p.sceneName(), "screenMap");
    // A result of 0 is a loss: even after five seconds nothing new opens and nothing sounds.
    p.comeBackFrom("A", 0);
    p.wait(5000);
    EXPECT_EQ(p.openLevels(), "A");
    EXPECT_THAT(p.takeSounds(), ElementsAre());

    p.comeBackFrom("A", 1);
    // The win opens nothing at once. D, the child, follows within 2400 ms, and B, the next level,
    // within another 1500.
    EXPECT_EQ(p.openLevels(), "A");
    p.wait(2400);
    EXPECT_EQ(p.openLevels(), "AD");
    p.wait(1500);
    EXPECT_EQ(p.openLevels(), "ABD");
    EXPECT_THAT(p.takeSounds(), ElementsAre("unit_levelup", "open_chest", "open_chest"));
    EXPECT_TRUE(p.findImage("comix1/1_1") && p.reads("new_page_revealed"));

    p.comeBackFrom("B", 1);
    p.wait(5000);
    EXPECT_FALSE(p.findImage("comix1")); // that page has been seen
    p.tapLevel("C");
    EXPECT_EQ(p.sceneName(), "screenGame");
    EXPECT_EQ(p.progress().getCurrentLevel(), "C");
}

TEST(CampaignMap, TheBestStarReturnsAfterALesserWin) {
    OnTheMap p(branching());
    p.comeBackFrom("C", 3);
    p.comeBackFrom("C", 1);
    // After a second the map still shows the star of the latest win; the better one from before is
    // back within the next four.
    p.wait(1000);
    EXPECT_TRUE(p.findImage("win1.png") && !p.findImage("win3.png"));
    p.wait(4000);
    EXPECT_TRUE(p.findImage("win3.png") && !p.findImage("win1.png"));
    EXPECT_FALSE(p.findImage("comix1")); // it opens nothing
}

TEST(CampaignMap, ScrollsWithinThePictureAndStartsWithALevelInView) {
    OnTheMap p(smallCampaign(0));
    for (int i = 0; i < 3; ++i)
        p.drag({1100, 150}, {1000, 600});
    // The drags pull 300 to the left and 1350 down in all, yet the picture stops at {14, 14}.
    EXPECT_EQ(p.map().position(), (Point{14, 14}));
    p.resize({3840, 2160});
    p.wait(700);
    EXPECT_LT(p.map().find("L1")->localToContent().y, 2000);
}

TEST(CampaignMap, TheControllerFollowsThePaths) {
    OnTheMap p(withController(branching()));
    // Each key starts from the level chosen by the row before, so the order of rows matters. Up
    // leads from B to C but from A to D, and right on C leaves C selected.
    for (const auto& [key, tag] : {std::pair{Key::left, "A"},
                                   {Key::right, "B"},
                                   {Key::up, "C"},
                                   {Key::right, "C"},
                                   {Key::down, "B"},
                                   {Key::left, "A"},
                                   {Key::up, "D"}}) {
        p.pressAll({key});
        EXPECT_TRUE(p.map().find(tag)->_selected) << nameOf(key) << " to " << tag;
    }
    p.pressAll({Key::buttonA});
    EXPECT_EQ(p.sceneName(), "screenMap"); // locked
    p.pressAll({Key::buttonB});
    EXPECT_EQ(p.sceneName(), "screenCity");
}

TEST(RosterBar, ChoosingATypeFromAnotherSlotSwapsTheTwo) {
    OnTheMap p(smallCampaign(2, kArmy));
    const auto choose = [&](int slot, const std::string& id) {
        p.tapSlot(slot);
        p.tapImage("unitsIco/" + id + ".png");
    };
    choose(1, "ranger");
    // The ranger came from slot 3, so the warrior went there in exchange. The roster lists the
    // filled slots in order and skips the empty second one.
    EXPECT_THAT(p.progress().roster(), ElementsAre(ranger, warrior));
    choose(2, "warrior");
    // A swap with an empty slot moves the gap: slot 2 takes the warrior and slot 3 is left without
    // a value.
    EXPECT_EQ(p.progress().login_obj_slots_get(3), std::nullopt);

    p.tapSlot(2);
    EXPECT_TRUE(p.findImage("unitsIco/mag_black"));
    EXPECT_FALSE(p.findImage("unitsIco/skelet") || p.findImage("unitsIco/paladin")); // an enemy; locked
    p.tapSlot(2);
    EXPECT_FALSE(p.findImage("unitsIco/mag_black"));

    p.tapImage("buildingsIco/house");
    p.restart();
    p.waitFor("screenMenu");
    // Read after a restart, so the choice must have been stored and not just held in memory.
    EXPECT_EQ(p.progress().login_obj_slots_get(2), warrior);
}

TEST(Difficulty, IsAskedFromTheEighthWin) {
    OnTheMap early(smallCampaign(7, kArmy));
    // Set to 3 first, so that the 1 found below must come from starting the level, which with
    // seven wins happens without a question.
    early.progress().setCurrentDiff(3);
    early.tapLevel("L1");
    EXPECT_EQ(early.sceneName(), "screenGame");
    EXPECT_EQ(early.progress().currentDiff(), 1);

    OnTheMap p(smallCampaign(8, kArmy));
    p.tapLevel("L1");
    p.tapImage("button/cancel");
    EXPECT_FALSE(p.reads("select_difficulty"));
    p.tapLevel("L2");
    p.tapImage("gui_map/win3.png");
    EXPECT_EQ(p.sceneName(), "screenGame");
    EXPECT_EQ(p.progress().getCurrentLevel(), "L2");
    EXPECT_EQ(p.progress().currentDiff(), 3);
}

TEST(ArmyPanel, SetsTheRosterAndTheDifficultyByKeys) {
    OnTheMap p(withController(smallCampaign(2, kArmy)));
    // The first key opens the level's panel and the second closes it again without leaving the
    // map.
    p.pressAll({Key::buttonA, Key::buttonB});
    EXPECT_FALSE(p.reads("attack"));
    EXPECT_EQ(p.sceneName(), "screenMap");

    // To the third slot and its first candidate; then from that slot down to the attack button.
    p.pressAll({Key::buttonA, Key::right, Key::right, Key::buttonA, Key::right, Key::buttonA, Key::buttonY});
    // The third slot held the ranger, so taking the warrior there swaps the two. The last key,
    // buttonY, moves the difficulty from 1 to 2, and the battle then starts with it.
    EXPECT_THAT(p.progress().roster(), ElementsAre(ranger, warrior));
    EXPECT_TRUE(p.reads("diff_2_name"));
    p.pressAll({Key::down, Key::buttonA});
    EXPECT_EQ(p.sceneName(), "screenGame");
    EXPECT_EQ(p.progress().currentDiff(), 2);
}

// Counts above the goal are shown as the goal: market_used at 5 reads 2/2, while win at 2 reads
// 2/3. A count of -1 marks a reward already claimed.
const std::string kQuestsUnderWay = R"("rewards_date":"05","rewards":{"win":2,"market_used":5,"city_builder":-1})";

TEST(DailyQuests, PayOnceWhenCompleteAndStartAfreshOnAnotherDay) {
    OnTheMap p(smallCampaign(2, kQuestsUnderWay));
    EXPECT_TRUE(p.findText("2/3") && p.findText("2/2"));
    // The place is kept because the image goes away once claimed. The second tap there lands on
    // the quest that took its place and must not pay again.
    const Point second = p.imageAt("rewards/market_used");
    p.tapImage("rewards/win");
    p.tap(second);
    p.tap(second);
    p.wait(400);
    EXPECT_EQ(p.progress().login_obj_get_money(), 400);
    EXPECT_EQ(p.imageAt("rewards/hero_level_up"), second);

    // The stored day is 05, so a clock one second into the 6th is enough to reset the counts; the
    // money stays.
    p.setup.date = "2027-03-06T00:00:01";
    p.restart();
    p.scene("screenMap");
    EXPECT_EQ(p.progress().login_obj_get_money(), 400);
    EXPECT_TRUE(p.findText("0/3") && p.findText("0/2"));
}

TEST(DailyQuests, CountDownToMidnightOnceAllAreClaimed) {
    Scenario scenario = smallCampaign(
        2, R"("rewards_date":"05","rewards":{"win":-1,"market_used":-1,"city_builder":-1,"hero_level_up":-1})");
    // With an hour or more left the text gives hours and minutes, so 10:39:30 reads 10:39. Below
    // an hour it gives minutes and seconds, so 44:50 is not hours.
    for (const auto& [time, left] : {std::pair{"13:20:30", "10:39"}, {"23:15:10", "44:50"}, {"23:59:59", "00:01"}}) {
        scenario.setup.date = std::string("2027-03-05T") + time;
        EXPECT_TRUE(OnTheMap(scenario).findText(left)) << time;
    }
}

TEST(DailyQuests, InThePopupAKeyClaimsAndTheNextCloses) {
    OnTheMap p(withController(smallCampaign(2, kQuestsUnderWay)));
    p.pressAll({Key::buttonY, Key::left});
    EXPECT_EQ(p.progress().login_obj_get_money(), 400);
    EXPECT_TRUE(p.reads("win_hint") && !p.reads("market_used_hint"));
    // The same key on the bare map leads to the city, so staying on screenMap shows that the popup
    // took it.
    p.pressAll({Key::buttonB});
    EXPECT_FALSE(p.reads("win_hint"));
    EXPECT_EQ(p.sceneName(), "screenMap");
}

TEST(StoryBook, OpensFromTheThirdWin) {
    for (const int wins : {2, 3}) {
        OnTheMap p(smallCampaign(wins));
        p.tap({1280 - 64, 64});
        p.wait(600);
        EXPECT_EQ(bool(p.findImage("comix1/1_1")), wins == 3);
    }
}

} // namespace
} // namespace dunmarrow
