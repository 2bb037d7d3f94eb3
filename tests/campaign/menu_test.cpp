/*
 * Drives the title menu by touches and keys and checks where it leads and what it changes.
 * AtTheMenu waits until the menu is up, so its tests can act at once, while those that need
 * another start use Player directly. Many checks come in pairs: something on top closes, and what
 * lies beneath it is not pressed. The last test leaves the screens aside and feeds word tables
 * straight to the language loader.
 */
#include "campaign/common_words.hpp"
#include "support/log_capture.hpp"
#include "support/small_campaign.hpp"

namespace dunmarrow {
namespace {

struct AtTheMenu : Player {
    explicit AtTheMenu(const Scenario& scenario = smallCampaign(0)) : Player(scenario) { waitFor("screenMenu"); }

    void openCredits() {
        // The gear comes first, because it brings up the button for the credits.
        tapImage("btn_gear");
        tapImage("btn_credits");
    }
};

TEST(TitleMenu, PlayLeadsToTheMapOrTheCityAndDropsASaveThatCannotBeResumed) {
    for (const auto& [wins, next] : {std::pair{0, "screenMap"}, {1, "screenCity"}}) {
        Scenario scenario = smallCampaign(wins);
        // Two ways for a save to be useless: text that does not parse, and sound JSON naming a
        // level that the campaign does not have. Both must give the message and be removed.
        scenario.documents["tempsave"] = wins == 0 ? "{broken" : R"({"level_obj":{"id":"nowhere","diff":1}})";
        AtTheMenu p(scenario);
        p.tapImage("btn_play");
        p.waitFor(next);
        EXPECT_TRUE(p.reads("battle_save_damaged"));
        EXPECT_FALSE(p.documents.has("tempsave"));
    }
}

TEST(TitleMenu, PlayResumesASavedBattleAtOnceWhenTheArtIsLoaded) {
    Scenario scenario = smallCampaign(3);
    scenario.setup.target.build = Build::gamestick;
    Player p(scenario);
    p.battle("L2", 3);
    p.wait(1000);
    // Leaving in the middle of the battle is what stores it for the next run.
    p.exit();

    p.restart();
    p.scene("screenMenu");
    p.press(Key::buttonA);
    EXPECT_EQ(p.sceneName(), "screenGame");
    EXPECT_EQ(p.game().progress.getCurrentLevel(), "L2");
    EXPECT_EQ(p.game().progress.currentDiff(), 3);
    // Resuming uses up the save, so the same battle is not offered a second time.
    EXPECT_FALSE(p.documents.has("tempsave"));
}

TEST(TitleMenu, TheScaleButtonsStepAndStop) {
    AtTheMenu p;
    struct Case {
        double from;
        const char* button;
        double to;
    };
    // A press moves the scale by 0.2 and keeps it between 0.5 and 6. A result within about 0.1 of
    // 2 becomes 2: 1.9 + 0.2 and 2.1 - 0.2 both do, while 1.95 + 0.2 stays at 2.15.
    for (const Case& c : {Case{1.95, "plus", 2.15},
                          {1.9, "plus", 2},
                          {2.2, "minus", 2},
                          {2.1, "minus", 2},
                          {0.55, "minus", 0.5},
                          {5.8, "plus", 6},
                          {6, "plus", 6}}) {
        p.game().scaleGraphics = c.from;
        // The menu is opened again after the scale is set, so that the press starts from the row's
        // own value.
        p.scene("screenMenu");
        p.tapImage(c.button);
        EXPECT_DOUBLE_EQ(p.game().scaleGraphics, c.to) << c.from << " " << c.button;
    }
    EXPECT_TRUE(p.findText(p.game().get_txt("scale") + ": 215%"));
}

TEST(TitleMenu, TheExitQuestionHoldsPlayBackAndSavesBeforeLeaving) {
    AtTheMenu p(Scenario{});
    p.press(Key::back);
    p.tapImage("btn_play");
    EXPECT_EQ(p.sceneName(), "screenMenu");
    // The second press of back takes the question away instead of confirming it.
    p.press(Key::back);
    EXPECT_FALSE(p.reads("quit_game"));

    p.tapImage("button/cancel");
    p.tap(p.imageAt("button/ok"));
    // The save is there at once while the game is still running; it leaves within the next half
    // second. Leaving first could lose the progress.
    EXPECT_TRUE(p.documents.has("user03"));
    EXPECT_FALSE(p.exited());
    p.wait(500);
    EXPECT_TRUE(p.exited());
}

TEST(TitleMenu, TheCreditsCloseOnAnyTouchOrBackAndNothingBeneathIsPressed) {
    AtTheMenu p;
    // The points are taken while the menu is uncovered. Two of them lie on buttons, which would
    // answer if the touch passed through the credits.
    for (const Point touch : {Point{640, 220}, p.imageAt("btn_play") + Point{0, 20}, p.imageAt("btn_gear")}) {
        p.openCredits();
        ASSERT_TRUE(p.findText("Version: 17a, 1280x720x2."));
        p.drag(touch, touch + Point{1, 1});
        p.wait(700);
        EXPECT_FALSE(p.reads("credits") || p.findImage("btn_credits"));
        ASSERT_EQ(p.sceneName(), "screenMenu");
    }
    p.openCredits();
    p.pressAll({Key::back});
    // Back must close just the credits; on the bare menu the same key brings up the exit question.
    EXPECT_FALSE(p.reads("credits") || p.reads("quit_game"));
}

TEST(TitleMenu, OnlyTheMakersOwnCreditsAreLinksAndOnlyInTheMiddleOfTheirRows) {
    struct Case {
        Publisher publisher;
        double offCentre; // of the row's width
        bool opens;
    };
    // Distance is measured from the row's centre as a share of its width, so 0.2 is inside the
    // link and 0.3 outside.
    for (const Case& c :
         {Case{Publisher::rezudazere, 0.2, true}, {Publisher::rezudazere, 0.3, false}, {Publisher::morrow, 0, false}}) {
        Scenario scenario = smallCampaign(0);
        scenario.setup.target.publisher = c.publisher;
        scenario.setup.settings.partnerUrl = "https://example.org/art";
        AtTheMenu p(scenario);
        p.openCredits();
        const Seen row = p.findText("credits_art").value();
        const std::string log = logOf([&] { p.tap(row.at + Point{c.offCentre * row.size.w, 0}); });
        p.wait(500);
        EXPECT_EQ(log.find("openURL: https://example.org/art") != std::string::npos, c.opens) << c.offCentre;
        // A tap that opens the link leaves the credits up; one that misses it closes them like a
        // touch anywhere else.
        EXPECT_EQ(p.reads("credits_art"), c.opens) << c.offCentre;
    }
}

TEST(TitleMenu, AFlagIsChosenByLiftingTheFingerOnIt) {
    AtTheMenu p;
    const Point flag = p.imageAt("lang_zh_cn");
    // The press starts on the flag but ends 26 above its centre, and nothing is chosen. A tap at
    // 25 is, so the place of lifting decides and the reach ends between the two.
    p.drag(flag, flag - Point{0, 26});
    EXPECT_EQ(p.game().language.current_id(), "en");
    p.tap(flag - Point{0, 25});
    EXPECT_EQ(p.game().language.current_id(), "zh_cn");
    p.tapImage("btn_play");
    EXPECT_EQ(p.game().options.options_txt_desize, -1);
}

TEST(TitleMenu, AGamePadKeyBringsTheControllerLayout) {
    AtTheMenu p;
    p.pressAll({Key::buttonA});
    EXPECT_EQ(p.game().options.options_save_border_w, 30);

    p.pressAll({Key::down, Key::buttonA, Key::down, Key::buttonA});
    EXPECT_TRUE(p.findImage("btn_sound_off"));
    // Rows are 34 apart. With two more rows unfolded, exit stands at 2 * (120 + 136) = 512; folded
    // back, it is at 376.
    EXPECT_EQ(p.textAt("exit").y, 2 * (120 + 4 * 34));
    p.pressAll({Key::up, Key::buttonA});
    EXPECT_EQ(p.textAt("exit").y, 2 * (120 + 2 * 34));

    p.pressAll({Key::e, Key::e, Key::rightShoulderButton1});
    EXPECT_TRUE(p.findText("Играть") && p.findText("Japanese") && p.findText("Chinese-Simplified"));
    // The selection is on the second row, so the first press reaches the top and the next goes
    // round to exit at the bottom.
    p.pressAll({Key::up, Key::up, Key::space});
    EXPECT_TRUE(p.exited());
}

TEST(TitleMenu, ALanguagesNameDoesNotFollowTheControllerOntoTheMap) {
    AtTheMenu p;
    p.pressAll({Key::buttonA, Key::e});
    ASSERT_TRUE(p.findText("Espanol"));
    p.pressAll({Key::buttonA});
    p.waitFor("screenMap");
    EXPECT_FALSE(p.findText("Espanol"));
}

TEST(CommonWords, FillOnlyWhatTheLanguageLacks) {
    Scenario scenario = smallCampaign(0);
    scenario.resources["data/lang_es.xml"] = R"(<lang own="Propio"/>)";
    Player p(scenario);
    korviLang& language = p.game().language;
    language.setLanguage("es");
    // The first line is skipped and the second names the columns, in either case. The key is made
    // from the English cell, so "Don't Stop" becomes dont_stop. The word comes from the last ES
    // column, not the first. Own keeps the value of the language's file, and a row with no Spanish
    // cell or an empty first cell adds nothing.
    load_langs_str(language, "heading\nES\tEN\tES\nx\tDon't Stop\tNo pares\nx\tOwn\tAjeno\nx\tShort\n\tShifted\tx\n");
    // This table has no column for the current language, so its words are passed over.
    load_langs_str(language, "heading\nen\tru\nGreen\tЗелёный\n");
    EXPECT_EQ(language.get_txt("dont_stop"), "No pares");
    EXPECT_EQ(language.get_txt("own"), "Propio");
    EXPECT_FALSE(language.get_bol("short") || language.get_bol("shifted") || language.get_bol("green"));
}

} // namespace
} // namespace dunmarrow
