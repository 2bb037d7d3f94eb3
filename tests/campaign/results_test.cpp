/*
 * Checks what a finished battle gives the player and what the results screen shows. No battle is
 * fought: AfterABattle hands a written LevelObj and StatsObj to show_levelend and waits for the
 * screen. Tests then turn its pages, or leave early, and read the progress, in several cases after
 * a restart so that they see what was stored. The last test calls the chart's share calculation
 * directly.
 */
#include "campaign/battle_outcome.hpp"
#include "support/log_capture.hpp"
#include "support/small_campaign.hpp"

namespace dunmarrow {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using enum UnitType;

struct AfterABattle : Player {
    AfterABattle(const Scenario& scenario, const LevelObj& level, const StatsObj& stats = {}) : Player(scenario) {
        scene("screenMenu");
        // The progress holds the chosen difficulty apart from the level record, so the two are
        // brought into line before the results are shown.
        game().progress.setCurrentDiff(level.diff);
        game().show_levelend(level, stats);
        waitFor("screenLevelOver");
    }

    Progression& progress() { return game().progress; }
    int levelOf(std::string_view id) { return progress().login_obj_get_item_lvl(id); }
};

TEST(Results, PayByEnemyLevelDifficultyAndBonuses) {
    struct Case {
        int wins, lastWinDay;
        LevelObj level;
        double gold;
    };
    // In the rows with day 5 the day's first win has already been had, so no daily bonus is added:
    // 140, 175 and 210 are 1, 1.25 and 1.5 times 140. The last row adds 1500 in bonuses to the
    // same 140. A defeat still pays a little.
    const Case cases[]{
        {2, 4, {.diff = 3, .win = 0, .ai_lvl = 5}, 30},
        {2, 5, {.diff = 1, .win = 1}, 140},
        {2, 5, {.diff = 2, .win = 2}, 175},
        {2, 5, {.diff = 3, .win = 3}, 210},
        {2, 4, {.diff = 2, .win = 2, .ai_lvl = 2}, 1575},
        {1, 4, {.diff = 1, .win = 1}, 1640},
    };
    for (const Case& c : cases) {
        AfterABattle p(smallCampaign(c.wins, fmt::format(R"("firstwinofdaydate":{})", c.lastWinDay)), c.level);
        EXPECT_EQ(p.game()._itemAchievement.unlocked(20), c.level.win > 1); // nobody was hired
        p.restart();                                                        // it is saved already
        p.waitFor("screenMenu");
        EXPECT_EQ(p.progress().login_obj_get_money(), c.gold);
        // Money is also readable as an item level, and both ways must agree.
        EXPECT_EQ(p.levelOf("money"), c.gold);
        EXPECT_EQ(p.levelOf("tax_collector"), c.level.win > 0 ? 1 : 0);
    }
}

// A dwarf who is one battle short of level 3, at which he may become a hero, and a warrior hero.
Scenario veterans() {
    // Doubled braces come out as single ones in the formatted text. The warrior's uid fills {0} in
    // three places: the chosen hero, the key of his record and the id within it.
    return smallCampaign(2, fmt::format(R"("slots":{{"1":"gnom"}},"items":{{"gnom":2,"xp_boost":1}},"xps":{{"gnom":50}},
        "hero_id1":"{0}","heroes":{{"{0}":{{"id":"{0}","xp":10,"lvl":1,"kills":2}}}})",
                                        unitData(warrior).uid));
}

// The goblin warriors are not listed next to each other, so the count of 3 on the screen needs
// them gathered by type.
const StatsObj kDeeds{.kills_list = {goblin_warrior, dragon, goblin_warrior, goblin_warrior},
                      .summoned_list = {gnom},
                      .killer_list = {gnom},
                      .my_heroes = {{._type = warrior, ._xp = 45, ._lvl = 2, ._kills = 5, ._deads = 1}}};
const LevelObj kVictory{.id = "L2", .diff = 1, .win = 1, .ai_lvl = 2, .hired = 4};

TEST(Results, ShowKillsAndThenExperience) {
    AfterABattle p(veterans(), kVictory, kDeeds);
    p.wait(4000);
    EXPECT_EQ(p.textAt("3").x, p.imageAt("unitsIco/goblin_warrior").x);
    EXPECT_LT(p.textAt("3").x, p.imageAt("unitsIco/dragon").x);
    // The key turns from the page of kills to the page of experience.
    p.press(Key::space);
    p.wait(4000);
    EXPECT_TRUE(p.findText("Lvl 3") && p.findText("Lvl 2") && p.reads("level_up") && p.reads("unlocked"));
}

TEST(Results, EverythingEarnedIsKeptOnceHoweverTheScreenIsLeft) {
    // With no taps the player leaves before a page is turned, and five taps go past the last page.
    // The same totals in every round show that the rewards are given once and do not depend on the
    // pages.
    for (const int taps : {0, 1, 2, 5}) {
        SCOPED_TRACE(taps);
        AfterABattle p(veterans(), kVictory, kDeeds);
        for (int i = 0; i < taps; ++i)
            p.tap({640, 360});
        p.exit();
        p.restart();
        p.waitFor("screenMenu");

        // The product is 35.2, of which 35 is kept, so the dwarf ends with 85.
        EXPECT_EQ(p.progress().login_obj_get_xp(gnom), 50 + 35); // (7 + 3 + 4 + 2) x 2.2
        EXPECT_THAT((std::array{p.levelOf("gnom"), p.levelOf("dragon"), p.levelOf("xp_boost")}), ElementsAre(3, 1, 0));
        // Kills are added to the stored ones, 2 + 5 = 7, while experience and level are replaced
        // by those of the battle: 45 and not 55.
        EXPECT_EQ(*p.progress().hero_get_obj(1),
                  (HeroObj{.id = unitData(warrior).uid, .xp = 45, .lvl = 2, .mishs = 1, .kills = 7, .deads = 1}));
        for (const Quest quest : {Quest::win, Quest::win1, Quest::hero_level_up})
            EXPECT_EQ(p.progress().rewards_get_point(quest), 1);
    }
}

TEST(Results, ADefeatTeachesLittleAndSpendsNothing) {
    AfterABattle p(veterans(), {.id = "L3", .diff = 1, .ai_lvl = 2}, kDeeds);
    EXPECT_TRUE(p.reads("defeat"));
    p.pressAll({Key::buttonA, Key::buttonA});
    EXPECT_EQ(p.sceneName(), "screenCity");
    // The same deeds bring 3 points here and 35 after a victory. The dragon stays locked and the
    // boost is still there for the next battle.
    EXPECT_EQ(p.progress().login_obj_get_xp(gnom), 53);
    EXPECT_THAT((std::array{p.levelOf("dragon"), p.levelOf("xp_boost")}), ElementsAre(0, 1));
    EXPECT_EQ(p.progress().hero_get_obj(1)->mishs, 0);
    EXPECT_EQ(p.progress().rewards_get_point(Quest::win), 0);
}

TEST(Results, TheBonusToastsLeaveTheTitleClear) {
    Scenario scenario = smallCampaign(1);
    scenario.setup.size = {854, 480};
    AfterABattle p(scenario, kVictory);
    const Seen title = p.findText("victory").value();
    const Seen toast = p.findText("first_daily_win_reward").value();
    // Positions are centres, so half a width is added for the toast's right edge and taken off for
    // the title's left edge.
    EXPECT_LT(toast.at.x + toast.size.w / 2, title.at.x - title.size.w / 2);
}

// The question comes by chance, after four battles in ten; this gives it twenty chances.
bool isAskedForARating(AfterABattle& p) {
    // Each round starts on an open results screen, the first on the one the caller opened. With
    // four chances in ten, twenty rounds miss the question about once in 27,000 runs. When the
    // answer is true, the question is still open for the caller to answer.
    for (int battle = 0; battle < 20; ++battle) {
        p.pressAll({Key::space, Key::space});
        if (p.findText("Feedback")) return true;
        p.game().show_levelend(kVictory, {});
        p.waitFor("screenLevelOver");
    }
    return false;
}

TEST(Results, AskForARatingOnceFromTheThirdWinWhereThereIsAStore) {
    struct Case {
        BuildTarget target;
        int wins;
        const char* answer; // null: nothing is asked
        bool rated;
    };
    // Either answer sets rated. On win32 it ends up true without a question, while the other rows
    // that are not asked leave it false.
    const Case cases[]{
        {{Build::android, Publisher::pinehollow}, 3, "Rate Me", true},
        {{Build::android, Publisher::pinehollow}, 3, "No Thanks", true},
        {{Build::android, Publisher::pinehollow}, 2, nullptr, false},
        {{Build::android, Publisher::morrow}, 3, nullptr, false},
        {{Build::win32, Publisher::pinehollow}, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Scenario scenario = smallCampaign(c.wins, R"("noads":true)"); // no advert comes first
        scenario.setup.target = c.target;
        scenario.setup.settings.googlePlayUrl = "market://this";
        AfterABattle p(scenario, kVictory);
        // This must stop the test on a mismatch, since the text tapped below exists just while the
        // question is open.
        ASSERT_EQ(isAskedForARating(p), c.answer != nullptr);
        if (c.answer) {
            const std::string log = logOf([&] { p.tapText(c.answer); });
            EXPECT_EQ(log.find("openURL: market://this") != std::string::npos, c.answer == std::string("Rate Me"));
            // A new results screen gives twenty more chances, none of which may bring the question
            // back.
            p.game().show_levelend(kVictory, {});
            p.waitFor("screenLevelOver");
            EXPECT_FALSE(isAskedForARating(p));
        }
        EXPECT_EQ(p.progress().login_obj.rated, c.rated);
    }
}

TEST(Results, TheSilverChartAlwaysFillsItsBar) {
    const auto near = [](double share) { return DoubleNear(share, 1e-9); };
    // The shares are 9, 3 and 7 parts of 19, as if 300 were added to each of 600, 0 and 400, and
    // together they make one.
    EXPECT_THAT(silverShares({.silver_city = 600, .silver_kills = 400}),
                ElementsAre(near(9 / 19.0), near(3 / 19.0), near(7 / 19.0)));
    // The two amounts cancel out, so a plain division by their sum would divide by zero; equal
    // thirds are expected instead.
    EXPECT_THAT(silverShares({.silver_city = -100, .silver_kills = 100}), testing::Each(near(1 / 3.0)));
    // A sum close to zero with a negative part must still give each share a width above zero.
    EXPECT_THAT(silverShares({.silver_city = -90, .silver_kills = 100}), testing::Each(testing::Gt(0)));
}

} // namespace
} // namespace dunmarrow
