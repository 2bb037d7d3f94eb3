/*
 * Puts single widgets on a blank scene and works them by taps, drags and keys, then checks what
 * they answer, where they stand and what they change in the game. Dialogs are opened by the same
 * calls that the game uses, and their buttons are found by image, so the tests don't depend on a
 * fixed layout. The list and the pointer are called directly, since they choose among items by
 * position alone. Widgets belong to the scene, and the tests hold plain references to them.
 */
#include "kit/advisor.hpp"
#include "kit/building_dialogs.hpp"
#include "kit/button.hpp"
#include "kit/kit_player.hpp"
#include "kit/options_menu.hpp"
#include "kit/pointer.hpp"
#include "kit/question.hpp"
#include "kit/rich_text.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;

TEST(Question, AnswersOnceAndKeepsTheTapFromWhatLiesBeneath) {
    KitPlayer p;
    int beneath = 0;
    int replaced = 0;
    int accepted = 0;
    // The next question replaces this one without an answer, so neither of its callbacks may run.
    show_wnd_question(
        p.game(), p.blank(), {"First"}, [&] { ++replaced; }, [&] { ++replaced; });
    show_wnd_question(p.game(), p.blank(), {"Second"}, [&] { ++accepted; });
    const Point ok = p.imageAt("button/ok");
    // The button lies at the very point of the dialog's ok and behind it, so a tap that slips
    // through the dialog would be counted.
    addButton(p.game(), p.blank(), "image/button/plus.png", ok, 1, "", [&] { ++beneath; }).toBack();
    EXPECT_FALSE(p.findText("First"));

    p.tap(ok);
    // The scene stops reporting an open message at the answer, though the dialog still fades and
    // still holds back taps.
    EXPECT_FALSE(p.blank()._msg_bol());
    p.tap(ok); // while it fades
    EXPECT_THAT((std::array{accepted, replaced, beneath}), ElementsAre(1, 0, 0));
    p.wait(400);
    p.tap(ok);
    EXPECT_EQ(beneath, 1);
}

TEST(BuildingDialogs, BuildingPaysUnlocksAndCountsOnlyWhenGoldSuffices) {
    // Two completed buildings are on record, so the one purchase below is enough for achievement
    // 5.
    KitPlayer p(smallCampaign(1, R"("items":{"building_completed":2},"slots":{"1":"warrior"})"));
    Progression& progress = p.game().progress;
    const CityEntry& guild = *p.game().content.data_xml.findCityBuilding("ranger_guild");
    // Sets the purse to an exact sum, opens the purchase dialog and confirms it.
    const auto build = [&](double gold) {
        progress.login_obj_set_money(gold);
        buyBuilding(p.game(), p.blank(), guild.type);
        p.tapImage("button/ok");
    };
    // One coin short, a confirmed purchase must change neither the level nor the quest.
    build(guild.cost - 1);
    EXPECT_EQ(progress.login_obj_get_item_lvl(guild.type), 0);
    EXPECT_EQ(progress.rewards_get_point(Quest::city_builder), 0);

    build(guild.cost + 5);
    EXPECT_EQ(progress.login_obj_get_money(), 5);
    EXPECT_EQ(progress.login_obj_get_item_lvl(guild.type), 1);
    // The guild's ranger joins the roster by itself, in the slot after the warrior.
    EXPECT_THAT(progress.roster(), ElementsAre(UnitType::warrior, UnitType::ranger));
    EXPECT_EQ(progress.rewards_get_point(Quest::city_builder), 1);
    EXPECT_TRUE(p.game()._itemAchievement.unlocked(5));
    EXPECT_EQ(p.sceneName(), "screenCity");
}

TEST(BuildingDialogs, AnUpgradeListsTheNewLimitsAboveItsButtons) {
    KitPlayer p(smallCampaign(1, R"("money":5000,"items":{"blacksmith":2,"market":1})"));
    upgradeBuilding(p.game(), p.blank(), "market");
    EXPECT_TRUE(p.reads("market_hint"));
    // Heights grow downwards, so the cost has to stand more than 40 above the button, or the
    // longer text would run into it.
    EXPECT_LT(p.textAt("Cost: $1500").y + 40, p.imageAt("button/ok").y);

    upgradeBuilding(p.game(), p.blank(), "blacksmith");
    EXPECT_TRUE(p.reads(p.game().get_txt("gnom") + " limit: 8 + 4"));
    p.tapImage("button/ok");
    // The market dialog was opened but not confirmed, so its 1500 is still there: 5000 less the
    // blacksmith's 4500 leaves 500.
    EXPECT_EQ(p.game().progress.login_obj_get_money(), 500);
    EXPECT_EQ(p.game().progress.login_obj_get_item_lvl("blacksmith"), 3);
}

TEST(RichText, BreaksLinesAndSwitchesColours) {
    KitPlayer p;
    // Each word with its line, and a star when it is coloured.
    const auto layOut = [&](std::string_view text, double width) {
        std::string words;
        for (const auto& child : p.blank().add<korviText>(p.game(), text, TextBlock{width, 16}).children()) {
            const auto& word = static_cast<const Text&>(*child);
            words += fmt::format("{}{}{} ", word.text(), word.y / 20, word.fill == kWhite ? "" : "*");
        }
        return words;
    };
    EXPECT_EQ(layOut("   ", 400), "");
    EXPECT_EQ(layOut("a%eb %e%e c", 400), "a1 b2 c4 ");
    EXPECT_EQ(layOut("x %y%gold%y% y", 400), "x1 gold1* y1 ");
    // A colour mark also ends the word before it, so abc and def part without a space. The colour
    // then holds over spaces until another mark, or to the end.
    EXPECT_EQ(layOut("abc%y%def g %g%h", 400), "abc1 def1* g1* h1 ");
    EXPECT_EQ(layOut("enormous i", 20), "enormous2 i3 ");
    // Japanese fills the line between its characters, but a full stop never begins one.
    p.game().language.setLanguage("jp");
    // The second line shows that six characters fit, yet the first has five: か goes down with the
    // full stop that would otherwise begin the line.
    EXPECT_EQ(layOut("あいうえおか。きくけこ", 90), "あいうえお1 か。きくけこ2 ");

    const std::string speech = "one two three four five six seven eight nine ten eleven twelve";
    auto& fitted = p.blank().add<korviText>(p.game(), speech, TextBlock{.width = 120, .size = 20, .maxHeight = 50});
    // At the requested size the speech may need more than 50, so the limit is checked on the line
    // height finally used. The block stays centred on 60, half its width.
    EXPECT_LE(fitted.lineCount() * fitted.lineHeight(), 50);
    EXPECT_NEAR(fitted.bounds().centre().x, 60, 0.01);
}

TEST(OptionsMenu, ItsColumnAnswersOnlyWhileOpen) {
    KitPlayer p;
    auto& menu = p.blank().add<korviOptions>(p.game(), "menu", "image/gui/btn_pause.png", "image/gui/btn_next.png",
                                             korviOptions::Direction::up, 30);
    menu.setPosition({100, 600});
    menu.addSoundSwitch();
    // The place of the first entry when the column is open, 116 above the menu's own position.
    const Point soundSwitch{100, 600 - 116};
    const korviSounds& sounds = p.game().korviSoundsIns;

    // The column is closed, so this tap must do nothing. The drag below begins on the switch but
    // ends elsewhere, which must not count as a press either.
    p.tap(soundSwitch);
    p.tapImage("btn_pause");
    p.drag(soundSwitch, {600, 100});
    EXPECT_TRUE(sounds.getSoundBol());
    p.tap(soundSwitch);
    EXPECT_FALSE(sounds.getSoundBol());
    // The label is there while the finger is down and names the state just set.
    p.down(soundSwitch);
    EXPECT_TRUE(p.reads("sound_off"));
    p.up({600, 100});

    // While the menu is open its button shows the second image, and pressing that closes the
    // column and takes the switch away.
    p.tapImage("btn_next");
    EXPECT_FALSE(menu.getOpened() || p.findImage("btn_sound"));
}

TEST(TouchList, PicksTheNearestInReachAndForgetsWhatIsRemoved) {
    KitPlayer p;
    TouchList list(withinReach(150));
    FaceItem& left = p.blank().add<FaceItem>(Point{100, 100});
    FaceItem& right = p.blank().add<FaceItem>(Point{200, 100});
    list.add(left);
    list.add(right);
    // Both are 50 away, and the tie goes to the one added first. One step to the right makes it 51
    // against 49.
    EXPECT_EQ(list.pick({150, 100}), &left);
    EXPECT_EQ(list.pick({151, 100}), &right);
    // Picking only answers; it doesn't mark the item as selected.
    EXPECT_FALSE(left._selected);
    EXPECT_EQ(list.pick({300, 100}), nullptr); // never as far as 100
    // Removing the item from the scene must also take it off the list, or the next pick would
    // return a dead one. At 190 the left item is 90 away and still in reach.
    right.removeSelf();
    EXPECT_EQ(list.pick({190, 100}), &left);
}

TEST(Pointer, MovesByPlaceOnTheScreen) {
    KitPlayer p;
    Pointer pointer(p.game(), {});
    //   0   1
    //     2
    //   3 4 5
    for (const Point at : {Point{0, 0}, {200, 0}, {100, 100}, {0, 200}, {100, 200}, {200, 200}})
        pointer.add(p.blank().add<FaceItem>(at));
    struct Case {
        std::size_t from;
        Key key;
        PointerSearch search;
        std::size_t to;
    };
    // Without options a move off the end of a row stays put, and up from 5 goes to 1, straight
    // above at 200. By distance it goes to 2, which is about 141 away though off to the side.
    const Case cases[]{{3, Key::right, {}, 4},
                       {5, Key::right, {}, 5},
                       {5, Key::right, {.wrapRows = true}, 3},
                       {3, Key::left, {.wrapRows = true}, 5},
                       {1, Key::down, {}, 2},
                       {5, Key::up, {}, 1},
                       {5, Key::up, {.byDistance = true}, 2},
                       {4, Key::up, {}, 2},
                       {4, Key::up, {.upToTopRow = true}, 0},
                       {99, Key::right, {}, 1}};
    for (const Case& c : cases) {
        // The index is set from outside and may exceed the list, as 99 does here with six items.
        // The move must then start afresh, as if from 0, and not read past the end.
        pointer.index = c.from;
        pointer.move(c.key, c.search);
        EXPECT_EQ(pointer.index, c.to) << "from " << c.from << " " << nameOf(c.key);
    }
}

// The battle moves the advisor below its counters; a resize keeps it there, at the new scale and the right edge.
TEST(Advisor, KeepsItsPlaceOnAResizedScreen) {
    KitPlayer p;
    // The same panel is read after both resizes, so a resize has to lay it out again and not
    // replace it.
    Modal& panel = pellan_gui::show_avatar_msg(p.game(), p.blank(), "1", "ok");
    constexpr double kPointsFromTop = 60;
    // The place is given in pixels of the present scale. At a scale of 1.6 the 60 points are 96
    // pixels, and at 3 they are 180, so y must be converted on a resize and not just kept.
    panel.y = kPointsFromTop * p.game().scaleGraphics;
    for (const Size size : {Size{854, 480}, Size{1920, 1080}}) {
        p.resize(size);
        p.wait(100);
        const double sg = p.game().scaleGraphics;
        EXPECT_DOUBLE_EQ(panel.w, 310 * sg) << size.w;
        EXPECT_DOUBLE_EQ(panel.y, kPointsFromTop * sg) << size.w;
        const auto face = p.findImage("face_1");
        ASSERT_TRUE(face);
        // Here at is the centre of the image, so half the width is added to get its right edge,
        // which must be on the screen and within 20 points of its side.
        EXPECT_LT(face->at.x + face->size.w / 2, size.w) << size.w;
        EXPECT_GT(face->at.x + face->size.w / 2, size.w - 20 * sg) << size.w;
    }
}

} // namespace
} // namespace dunmarrow
