/*
 * Drives the city screen and its windows the way a player would, by touch and by controller. Each
 * test starts a Mayor with a given number of wins and sometimes a profile, then checks texts,
 * pictures, hints or the scene that follows. The tests run from the gold counter and the unlocking
 * of heroes through moving between windows to the contents of the windows themselves. The last one
 * goes through thirteen windows at three screen sizes on two build targets.
 */
#include "kingdom/mayor.hpp"

namespace dunmarrow {
namespace {

using testing::EndsWith;

TEST(City, TheCounterStridesTowardsTheGold) {
    struct Case {
        double from, to;
        const char* shown;
        int frames;
    };
    // The frame counts show that the stride depends on the distance: 5000 takes 59 frames and 2000
    // takes 56, where a fixed stride would need two and a half times as many. The last case shows
    // that 7.5 gold reads as 7, cut and not rounded.
    for (const auto& [from, to, shown, frames] :
         {Case{0, 5000, "5000", 59}, Case{0, 2000, "2000", 56}, Case{500, 0, "0", 41}, Case{0, 7.5, "7", 7}}) {
        Mayor mayor(veteran(1));
        mayor.progress().login_obj_set_money(from);
        // The counter must come to rest at the first amount, or the frames below would be counted
        // from somewhere on the way.
        mayor.wait(2000);
        mayor.progress().login_obj_set_money(to);
        mayor.frames(frames - 1);
        EXPECT_FALSE(mayor.findText(shown));
        // The second frame catches a counter that runs past its goal.
        for (int frame = 0; frame < 2; ++frame) {
            mayor.frames(1);
            EXPECT_TRUE(mayor.findText(shown));
        }
    }
}

TEST(City, HeroesComeWithTheThirdWinAndAreOfferedAfterTheFourth) {
    Mayor novice(veteran(2));
    // Two of the three wins needed make 66%, cut from 66.7.
    EXPECT_THAT(novice.hintAt(novice.imageAt("lock.png")), EndsWith(" - 66%"));
    novice.tapImage("lock.png");
    EXPECT_FALSE(novice.findText("select_hero"));

    EXPECT_FALSE(Mayor(veteran(3)).findText("select_hero"));
    EXPECT_TRUE(Mayor(veteran(4)).findText("select_hero"));
}

TEST(City, HasOneWindowAtATimeAndGoesBackStepByStep) {
    Mayor mayor(veteran(1));
    mayor.tapImage("bigbook");
    mayor.tapImage("cupgold");
    EXPECT_FALSE(mayor.findText("book"));
    EXPECT_TRUE(mayor.findText("0/24"));
    mayor.tapImage("cupgold");
    EXPECT_FALSE(mayor.findText("achievments"));

    mayor.tapImage("buildingsIco/castle");
    // The screen is 720 high, so the buttons have slid out below it while the overview is open.
    // The first press of back closes the overview and brings them up to 644; only the second
    // leaves the city.
    EXPECT_GT(mayor.imageAt("bigbook").y, 720);
    EXPECT_EQ(mayor.hint(), mayor.game().get_txt("grid_hint"));
    mayor.pressAll({Key::back});
    EXPECT_EQ(mayor.imageAt("bigbook").y, 720 - 2 * 38);
    EXPECT_EQ(mayor.sceneName(), "screenCity");
    mayor.pressAll({Key::back});
    mayor.waitFor("screenMenu");
}

TEST(City, DropsTheBattleSaveAndLeadsToTheMap) {
    Scenario scenario = veteran(1);
    scenario.documents["tempsave"] = "{}";
    Mayor mayor(scenario);
    // The save is already gone once the city has opened, before the player does anything.
    EXPECT_FALSE(mayor.game().loadFile(kBattleSave));
    mayor.tapImage("ico_go2");
    mayor.waitFor("screenMap");
}

TEST(CityController, TheRowWrapsAndAQuestionHoldsThePointer) {
    Mayor mayor(veteran(1, "{}", kConsole));
    const auto pointsAt = [&](const char* key) { return mayor.hint() == mayor.game().get_txt(key); };
    mayor.pressAll({Key::left, Key::down});
    EXPECT_TRUE(pointsAt("battle"));
    mayor.pressAll({Key::left, Key::buttonA}); // the locked guild
    EXPECT_FALSE(mayor.findText("select_hero"));

    // The second left is pressed while the question is open and must not move the pointer. After B
    // one step right is therefore enough to be back at the guild.
    mayor.pressAll({Key::left, Key::buttonA, Key::left, Key::buttonB, Key::right});
    EXPECT_FALSE(mayor.findText("question_build"));
    EXPECT_TRUE(pointsAt("heroes_guild"));

    mayor.pressAll({Key::buttonX, Key::up, Key::buttonB, Key::up}); // the bestiary's icons have gone with it
    EXPECT_TRUE(pointsAt("castle"));
    mayor.pressAll({Key::rightShoulderButton1});
    mayor.waitFor("screenMap");
}

TEST(Bestiary, ShowsOnlyKnownTypesAndExplainsTheirFigures) {
    Mayor mayor(veteran(1, R"({"items": {"dragon": 1, "witch": 1}})"));
    mayor.open("book");
    mayor.tapImage("unitsIco/dragon");
    // Touching an unknown type must leave the dragon's page in place, which the following checks
    // read.
    mayor.tapImage("unit_locked2");
    EXPECT_TRUE(mayor.findText("dragon"));
    EXPECT_THAT(mayor.hintAt(mayor.textAt("310")), mayor.game().get_txt("wanted"));
    EXPECT_THAT(mayor.hintAt(mayor.imageAt("monster_def")), testing::HasSubstr("(50% "));

    mayor.tapImage("unitsIco/witch");
    EXPECT_THAT(mayor.hintAt(mayor.imageAt("protectionring")), testing::HasSubstr("(65% "));
    EXPECT_TRUE(mayor.findImage("quake_1") && mayor.findImage("srevive_1"));
    EXPECT_FALSE(mayor.findImage("giant_1"));
}

TEST(AchievementsWindow, ShowsProgressUntilItIsComplete) {
    Mayor mayor(veteran(2, R"({"items": {"money": 2500}, "1": {"unitmax": 1, "wins2": 10}, "2": {"unitmax": 2}})"));
    mayor.open("achievments");
    for (const auto& [number, progress] :
         {std::pair{"16", " (25%)"}, std::pair{"7", " (66%)"}, std::pair{"22", ""}, std::pair{"2", ""}}) {
        mayor.tapImage(std::string("mini/") + number + ".png");
        EXPECT_TRUE(mayor.findText(mayor.game().get_txt(std::string("achiv_") + number) + progress)) << number;
    }
}

// Every entry of every window is touched, so that each picture and text it can show is asked for.
TEST(City, EveryWindowIsWholeAndOnTheScreenAtEverySize) {
    const char* heroes = R"({"hero_id": "13", "hero_id1": "13", "heroes": {"13": {"lvl": 30}}})";
    for (const Size size : {Size{854, 480}, Size{1280, 720}, Size{1920, 1080}})
        for (const BuildTarget& target : {BuildTarget{}, kConsole}) {
            Scenario scenario = veteran(8, heroes, target);
            scenario.setup.size = size;
            Mayor mayor(scenario);
            // Owning every unit and building fills the windows, so that their pictures are asked
            // for instead of the locked ones.
            for (const UnitData& unit : unitList())
                mayor.progress().login_obj_set_item_lvl(unit.id, 1);
            for (const CityEntry& building : mayor.game().content.data_xml.city)
                mayor.progress().login_obj_set_item_lvl(building.type, 2);

            for (const char* window :
                 {"castle", "market", "blacksmith", "wizard_guild", "warrior_guild", "ranger_guild", "library", "grid",
                  "book", "donat", "achievments", "heroes_guild", "hero_select"}) {
                SCOPED_TRACE(window);
                mayor.open(window);
                Bounds frame;
                for (const Seen& image : mayor.images())
                    if (image.name.ends_with("bg_in_c.png")) frame.include(image.at);
                EXPECT_LT(frame.bottom, size.h);
                // Positions are centres, so an entry passes when its middle lies within the frame.
                for (const Seen& image : mayor.images())
                    for (const char* entry : {"unitsIco/", "items/", "mini/", "perks/"})
                        if (image.name.find(entry) != std::string::npos) {
                            EXPECT_TRUE(frame.contains(image.at)) << image.name;
                            mayor.hintAt(image.at);
                        }
                // The search takes in the whole screen, so an info panel left open could add its
                // pictures to the next window's entries.
                mayor.game().info_global_close_ex();
            }
            EXPECT_THAT(mayor.missing(), testing::IsEmpty());
        }
}

} // namespace
} // namespace dunmarrow
