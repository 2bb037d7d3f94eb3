/*
 * Drives the game through a KitPlayer, which acts as the person at the screen, and reads back what
 * that person would see and hear: the scene, the words, the music and the sounds. The scale test
 * alone works without a player, on a table of screens. Each test makes its own player, so no state
 * passes between them. Time moves when a test calls frames() or wait(), and restart() begins a new
 * run on what the last one stored.
 */
#include "kit/kit_player.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(ScreenScale, FollowsTheScreenTheBuildAndTheDensity) {
    struct Case {
        Build build;
        Size screen;
        std::optional<int> density;
        double unit, height, zoom;
    };
    // The same 1280x720 screen gives zoom 1.1 on android, 1 on ouya, and 1.5 once a density of 480
    // is known. On amazon the usable height is less than the screen's: 1200 becomes 1160 and 800
    // becomes 770.
    const Case cases[]{
        {Build::android, {480, 320}, {}, 1, 320, 0.5},     {Build::android, {854, 480}, {}, 1.6, 480, 0.75},
        {Build::android, {960, 540}, {}, 1.6, 540, 0.8},   {Build::android, {1024, 600}, {}, 2, 600, 1},
        {Build::android, {1280, 720}, {}, 2, 720, 1.1},    {Build::ouya, {1280, 720}, {}, 2, 720, 1},
        {Build::android, {1920, 1080}, {}, 3, 1080, 1.5},  {Build::android, {2048, 1536}, {}, 4, 1536, 2.25},
        {Build::android, {2560, 1600}, {}, 5, 1600, 2.25}, {Build::android, {1600, 1600}, {}, 3, 1600, 2.25},
        {Build::amazon, {1920, 1200}, {}, 3.5, 1160, 1.5}, {Build::amazon, {1280, 800}, {}, 2.5, 770, 1.1},
        {Build::android, {1280, 720}, 480, 3.5, 720, 1.5}, {Build::android, {1280, 720}, 640, 5, 720, 1.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}x{}", buildName(c.build), c.screen.w, c.screen.h));
        const BuildSwitches options({.build = c.build});
        korviScale scale;
        scale.init(c.screen, options);
        // This must follow init(), whose unit it may replace: at density 480 the unit of 2 becomes
        // 3.5 while H stays 720. The density goes to game() as well, because the zoom depends on
        // it too.
        scale.overrideForDensity(c.density);
        EXPECT_EQ(scale.scaleGraphics, c.unit);
        EXPECT_EQ(scale.H, c.height);
        EXPECT_EQ(scale.game(options, c.density), c.zoom);
    }
}

TEST(Director, SwitchesWhenTheScreenIsBlackAndRefusesASecondFadeUntilThen) {
    KitPlayer p;
    // The Ref turns false once its scene is gone, which shows the exact frame of the switch.
    const Ref<Scene> old = p.blank();
    p.game().show_more();
    // After 17 frames the fade is one frame short of black. The second request is answered with
    // "!" and dropped, so ScreenMore still arrives.
    p.frames(17);
    p.game().show_globalmap();
    EXPECT_THAT(p.words(), ElementsAre("!"));
    EXPECT_TRUE(old);
    p.frames(1);
    EXPECT_FALSE(old);
    p.wait(1000);
    EXPECT_EQ(p.sceneName(), "ScreenMore");

    p.game().show_city();
    p.waitFor("screenMap"); // no level is won
}

TEST(Director, ABattleStartsAtOnceAndOutlivesAFadeThatWasUnderWay) {
    KitPlayer p;
    p.game().show_menu();
    p.game().show_game();
    EXPECT_EQ(p.sceneName(), "screenGame");
    EXPECT_THAT(p.music(), MatchesRegex("music_game[12]"));
    // The menu's fade would have ended within this second. Had it kept its target, the menu would
    // now replace the battle.
    p.wait(1000);
    EXPECT_EQ(p.sceneName(), "screenGame");
}

TEST(Language, FallsBackToEnglishThenToTheKeyAndRemembersTheChoice) {
    Scenario scenario = smallCampaign(0);
    scenario.resources["data/lang_en.xml"] = R"(<lang one="One" two="Two" three="Three"/>)";
    // The empty "two" counts as a translation and is returned as it is; the absent "three" is
    // looked up in English.
    scenario.resources["data/lang_ru.xml"] = R"(<lang one="Один" two=""/>)";
    scenario.documents["lang.settings"] = R"({"current_id":"de"})";
    KitPlayer p(scenario);
    korviLang& language = p.game().language;
    EXPECT_EQ(language.getPrevLangId(), "zh_tw");

    language.setLanguage("ru");
    language.setLanguage("de");
    EXPECT_THAT(p.words(), ElementsAre("de is not supported."));
    // A word from the file wins over one added later under the same key, so "one" stays as it was.
    language.addCurWord("one", "Раз");
    EXPECT_EQ(language.get_txt("one"), "Один");
    EXPECT_EQ(language.get_txt("two"), "");
    EXPECT_EQ(language.get_txt("three"), "Three");
    // get_bol() asks about the current language alone, without the fallback that get_txt() uses.
    EXPECT_FALSE(language.get_bol("three"));
    EXPECT_EQ(language.get_txt("four"), "four");
    EXPECT_TRUE(p.missing().contains("four"));

    p.restart();
    EXPECT_EQ(p.game().language.current_id(), "ru");
}

TEST(Sounds, PlayByNameOrPackWhileSwitchedOn) {
    KitPlayer p;
    // A bare name picks one of its numbered variants, a numbered name plays exactly that one, and
    // the pack named here plays nothing and raises no error.
    for (const char* name : {"bow", "bow_3", "pack_click_miss"})
        p.game().sound_play(name);
    EXPECT_THAT(p.takeSounds(), ElementsAre(MatchesRegex("bow_[1-5]"), "bow_3"));

    korviSounds& sounds = p.game().korviSoundsIns;
    sounds.switchSound();
    sounds.switchMusic();
    sounds.sound_play("gold");
    // A track requested while music is off is remembered and starts when music is switched on
    // again.
    sounds.music_play("music_game2");
    EXPECT_THAT(p.takeSounds(), IsEmpty());
    EXPECT_EQ(p.music(), "");
    sounds.switchMusic();
    EXPECT_EQ(p.music(), "music_game2");

    p.restart();
    EXPECT_FALSE(p.game().korviSoundsIns.getSoundBol());
    EXPECT_TRUE(p.game().korviSoundsIns.getMusicBol());
}

TEST(Sounds, ComeBackAfterTwoSuspendsInARow) {
    KitPlayer p;
    const std::string track = p.music();
    p.suspend();
    // The second suspend must not take the silence of the first for the state to restore, and one
    // resume must undo both.
    p.suspend();
    EXPECT_EQ(p.music(), "");
    p.resume();
    p.game().sound_play("gold");
    EXPECT_EQ(p.music(), track);
    EXPECT_THAT(p.takeSounds(), testing::Contains("gold"));
    // Silence during a suspend is not the player's choice, so it must not be written to the
    // settings.
    EXPECT_FALSE(p.documents.has("settings"));
}

} // namespace
} // namespace dunmarrow
