/*
 * Checks the overlays that can appear over any scene: toasts, the saving icon, the loading window,
 * the info panel and the story pages. KitPlayer keeps the scenes blank, so words() returns just
 * what the overlay shows. Time is moved on by milliseconds or frames, and most checks sit shortly
 * before and after the moment when something should change.
 */
#include "kit/kit_player.hpp"
#include "kit/loading.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Toasts, StackUpAndARepeatHurriesItsTwinAway) {
    KitPlayer p;
    for (const char* text : {"a", "b", "a"})
        p.game().show_msg(text);
    // The new a stands in the third row, at 40 + 64 = 104. Once its older twin has gone, b moves
    // up to the first row.
    EXPECT_EQ(p.textAt("a").y, 40 + 2 * 32);
    p.wait(800);
    EXPECT_THAT(p.words(), ElementsAre("b", "a"));
    EXPECT_EQ(p.textAt("b").y, 40);
    p.wait(7400); // b lived 6500 ms and faded for 1500
    EXPECT_THAT(p.words(), ElementsAre("a"));
    p.wait(400);
    EXPECT_THAT(p.words(), IsEmpty());
}

TEST(SavingIcon, BlinksOnceAndGoes) {
    KitPlayer p;
    p.game().progress.saveData();
    // The icon ends between frame 50 and frame 56.
    p.frames(50);
    EXPECT_TRUE(p.findImage("saving1"));
    p.frames(6);
    EXPECT_FALSE(p.findImage("saving1"));
}

TEST(LoadingWindow, CanBeDismissedOnlyAfterItsOwnTimeOut) {
    KitPlayer p;
    p.game().loaderShow();
    p.wait(4000);
    // Closing and showing again must start the time-out afresh. Otherwise the two waits would add
    // up to 8000 ms and the key and tap below would already dismiss the window.
    p.game().loaderClose();
    p.game().loaderShow();
    p.wait(4000);
    p.press(Key::space);
    p.tap({100, 100});
    p.wait(500);
    EXPECT_THAT(p.words(), ElementsAre(p.game().get_txt("loading")));
    p.wait(600);
    EXPECT_TRUE(p.reads("tap_to_close"));
    p.tap({100, 100});

    // Zero means no time-out, so even after 9000 ms a key changes nothing.
    p.game().loading().show_loading(0);
    p.wait(9000);
    p.press(Key::space);
    p.wait(500);
    EXPECT_THAT(p.words(), ElementsAre(p.game().get_txt("loading")));
}

TEST(InfoPanel, ShowsTheFiguresOfEachKindOfSubject) {
    KitPlayer p(smallCampaign(0, R"("items":{"warrior":3,"weapon_meele":2,"armor_meele":1,"lightning":2},
        "L1":{"win":2,"wins1":4,"wins2":1,"kills":30,"lost":5,"destroyed":2})"));
    const auto shown = [&](const InfoSubject& subject) {
        p.game().info_global_show(subject);
        p.frames(13);
        auto words = p.words();
        std::erase(words, "");
        return words;
    };
    const UnitData& warrior = unitData(UnitType::warrior); // 20 damage, 110 hit points
    const auto number = [](int n) { return std::to_string(n); };
    const std::string name = p.game().get_txt("warrior");
    const std::string limit = number(p.game().progress.units_get_limit(warrior.type));

    // The record has no third kind of win, which shows as 0. A level without a record shows its
    // name alone.
    EXPECT_THAT(shown(LevelInfo{"L1", "Ford"}), ElementsAre("4", "1", "0", "30", "5", "2", "Ford"));
    EXPECT_THAT(shown(LevelInfo{"L2", "Hill"}), ElementsAre("Hill"));
    // Damage and hit points are both raised by a fifth: 20 to 24 and 110 to 132.
    EXPECT_THAT(shown(UnitInfo{warrior.type, 2}), ElementsAre("24", "132", "2/" + limit, number(warrior.armor + 10),
                                                              number(warrior.resist), number(warrior.dodge), name));
    // Damage floor(24 x 1.1) + 3; hit points floor(132 x 1.2 x 1.75) + 6.
    EXPECT_THAT(shown(HeroInfo{warrior.type, 3}), ElementsAre("29", "283", number(warrior.armor + 20),
                                                              number(warrior.resist + 10), testing::_, name + " (3)"));
    // The magic counts as a percentage: 33 * 1.5 = 49.5, cut to 49. The hit points are cut as
    // well, not rounded. The name is shortened to nine letters, counted as characters and not as
    // bytes.
    EXPECT_THAT(shown(RealUnitInfo{._type = warrior.type,
                                   ._name = "Святославич",
                                   ._lvl = 2,
                                   ._hero = true,
                                   ._kills = 7,
                                   ._dmg = 33,
                                   ._magic_dmg = 50,
                                   ._hp_max = 99.9}),
                ElementsAre("49", "99", "7", "0", "0", "0", "Святослав (2)"));
    EXPECT_EQ(shown(RealUnitInfo{._type = warrior.type, ._name = "warrior Player", ._lvl = 2}).back(), name + " (2)");
    EXPECT_THAT(shown(SpellInfo{"lightning"}), testing::SizeIs(4)); // no duration

    // The panel closes by itself: it still stands 173 frames after the last subject was shown and
    // is gone by 198.
    p.frames(160);
    EXPECT_FALSE(p.words().empty());
    p.frames(25);
    EXPECT_THAT(p.words(), IsEmpty());
}

TEST(Story, ShowsAFrameATapAndClosesAfterItsLastPage) {
    KitPlayer p;
    p.game().show_comix(10, 1);
    p.press(Key::buttonX); // the key that opened it
    p.wait(600);
    EXPECT_TRUE(p.findText("Page 8/?"));
    EXPECT_FALSE(p.findImage("comix1/8_2"));
    // The first tap adds the second frame to the page and does not turn it.
    p.tap({5, 5});
    p.wait(600);
    EXPECT_TRUE(p.findImage("comix1/8_1") && p.findImage("comix1/8_2"));
    for (int i = 0; i < 8; ++i)
        p.tap({5, 5});
    EXPECT_TRUE(p.waitUntil([&] { return !p.blank().comix_mc; }));

    p.game().show_comix(1, 8);
    p.press(Key::buttonB);
    // The scene lets go of the story at once, but its picture may take up to 600 ms to leave the
    // stage.
    EXPECT_FALSE(p.blank().comix_mc);
    p.wait(600);
    EXPECT_EQ(p.blank().numChildren(), 0);
}

} // namespace
} // namespace dunmarrow
