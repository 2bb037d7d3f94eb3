/*
 * Drives the side scenes through taps on pictures and texts, as a player would, and checks what is
 * then on screen, in the sound settings or in the profile. Each test but the one on the bare skill
 * tree works through a Visitor that opens straight in one scene, and several end by waiting for
 * the scene a button leads to. When a Visitor is destroyed it also checks the resources that were
 * asked for and not found.
 */
#include "annex/skill_tree.hpp"
#include "services/game.hpp"
#include "support/veteran.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

class Visitor : public Player {
public:
    // The wait gives the scene time to settle before the first tap, so tests need no wait of their
    // own after construction.
    Visitor(std::string_view moduleName, const Scenario& scenario) : Player(scenario) {
        scene(moduleName);
        wait(700);
    }
    // This runs before the Player part is destroyed, while its record of missing resources can
    // still be read. Only names containing png, jpg, skill or shop fail the test.
    ~Visitor() {
        EXPECT_THAT(missing(), testing::Not(testing::Contains(testing::ContainsRegex("png|jpg|skill|shop"))));
    }

    Profile& profile() { return game().progress.login_obj; }

    // The skill is selected once and the add button is then tapped the given number of times. Taps
    // beyond what the skill or the points allow are permitted, and tests use them to probe the
    // limits.
    void learn(const std::string& skill, int times = 1) {
        tapImage("icoAbil/" + skill);
        while (times-- > 0)
            tapImage("btnAdd");
    }
    // Buying takes a tap on the product and another on the buy button. The closing text is tapped
    // only if it appears, so the helper itself does not prove that a sale took place.
    void buy(const std::string& button) {
        tapImage("btnBuy" + button + ".png");
        tapImage("buttonNorm/btnBuy.png");
        if (findText("local_store_take")) tapText("local_store_take");
    }
};

TEST(OldOptions, SetTheRealSwitchesAndLeadToTheMenu) {
    Visitor player("screenOptions", veteran(0));
    const korviSounds& sounds = player.game().korviSoundsIns;
    // The sound switch is reached from the music one: its "off" lies 44 units higher, and the text
    // alone would find the music's.
    const Point up{0, -44};
    player.tapText("off");
    EXPECT_FALSE(sounds.getMusicBol());
    EXPECT_EQ(player.music(), "");
    EXPECT_TRUE(sounds.getSoundBol());

    player.tap(player.textAt("off") + up);
    EXPECT_FALSE(sounds.getSoundBol());
    player.tapText("on");
    EXPECT_THAT(player.music(), testing::HasSubstr("music_main"));

    player.tapImage("btnMenu");
    player.waitFor("screenMenu");
}

TEST(Instructions, CloseAtATapThatGoesNoFurther) {
    Visitor player("screenCity", veteran(1));
    player.game().hooks.show_instructions();
    EXPECT_TRUE(player.findText("instructions"));
    // The tap falls 45 units above the middle of the book picture. If it also reached the scene
    // beneath, the text "book" would be found below.
    player.tap(player.imageAt("bigbook") - Point{0, 45});
    player.wait(700);
    EXPECT_FALSE(player.findText("instructions") || player.findText("book"));
}

TEST(ClosingScene, LeadsToTheMenu) {
    Visitor player("screenGameOver", veteran(0));
    EXPECT_TRUE(player.findText("victory"));
    player.tapImage("ico_go.png");
    player.waitFor("screenMenu");
}

TEST(AbilityTree, SpendsAPointAWinOnOpenSkillsAndSavesOnLeaving) {
    Visitor player("screenAbility", veteran(7));
    player.learn("armour"); // its parent is not learnt
    // Seven wins give seven points. Six taps fill blades at 5 of 5 and waste the last, which
    // leaves two points, so of the three taps on armour below only two count.
    player.learn("blades", 6);
    EXPECT_TRUE(player.findImage("icoAbilityMax"));
    player.learn("armour", 3);
    EXPECT_TRUE(player.findText("no_points") && player.findImage("btnAddD"));
    // Selecting each skill in turn brings its pictures into the destructor's check.
    for (const SkillEntry& skill : player.game().content.data_xml.skills)
        player.tapImage("icoAbil/" + skill.type);

    player.tapImage("btnUnit2"); // its own button
    player.tapImage("btnAchiv");
    player.waitFor("screenCity");
    EXPECT_TRUE(player.findText("0/24"));

    // The 5/5 and 2/5 must come from the saved profile, since the game has been started anew.
    player.restart();
    player.scene("screenAbility");
    player.wait(700);
    EXPECT_TRUE(player.findText("5/5") && player.findText("2/5"));
    player.tapImage("btnMap");
    player.waitFor("screenMap");
}

TEST(AbilityTree, AChildListedBeforeItsParentOpensAfterTheNextLesson) {
    // The profile already has one level of root, yet "early" starts closed because it is listed
    // before its parent. "late" is open although one of its parents is unknown. Another lesson in
    // root opens "early".
    Visitor player("screenAbility", veteran(3, R"({"skills_obj": {"root": 1}})"));
    const std::vector<SkillEntry> skills{{"early", 0, 0, "", "", 1, {"root"}},
                                         {"root", 1, 0, "", "", 5, {}},
                                         {"late", 2, 0, "", "", 1, {"unknown", "root"}}};
    SkillTree tree(skills, player.game().progress);
    EXPECT_FALSE(tree.isOpen(skills[0]));
    EXPECT_TRUE(tree.isOpen(skills[2]));
    tree.learn(skills[1]);
    EXPECT_TRUE(tree.isOpen(skills[0]));
}

TEST(OldShop, SellsEachProductOnceAndResetsTheSkills) {
    Visitor player("screenAbility", veteran(1));
    // This spends the only point, so that Reset has something to give back.
    player.learn("archery");
    player.tapImage("btnPremium");
    player.waitFor("screenShop");
    for (const char* product : {"Bomb", "Freeze", "Regen", "Skill", "Reset"})
        player.buy(product);
    const Profile& profile = player.profile();
    EXPECT_TRUE(profile.weaponBomb && profile.weaponFreeze && profile.weaponRegen && player.findImage("btnBuySkillR"));

    player.drag({640, 360}, player.imageAt("btnBuyBombR")); // lifting the finger on a product is enough
    player.tapImage("btnBuyL");
    EXPECT_FALSE(player.findText("local_store_take"));

    player.tapImage("btnUnit2");
    player.waitFor("screenAbility");
    // One of the 21 points is the one spent on archery and returned by the reset. The others come
    // with the Skill product.
    EXPECT_TRUE(player.findText("21"));
    player.tapImage("btnPremium");
    player.waitFor("screenShop");
    // With nothing learnt, Reset shows its D picture and not the R picture of products already
    // sold.
    EXPECT_TRUE(player.findImage("btnBuyResetD"));
    player.tapImage("btnMenu");
    player.waitFor("screenMenu");
}

TEST(ArenaLobby, ToastsTheNetworksAnswersAndLeadsToTheCity) {
    Visitor player("screenArena", veteran(0));
    const Point selectPlayers = player.imageAt("scores.png");
    player.drag({640, 100}, selectPlayers); // no touch has begun on a button yet
    EXPECT_FALSE(player.findText("selectPlayers:"));

    player.tap(selectPlayers);
    player.wait(700);
    // Either text may be on the screen; a tap on the one present must bring both answers.
    player.tapText(player.findText("local_open") ? "local_open" : "local_close");
    EXPECT_TRUE(player.findText("selectPlayers:") && player.findText("------"));

    player.tapImage("house.png");
    player.waitFor("screenCity");
}

} // namespace
} // namespace dunmarrow
