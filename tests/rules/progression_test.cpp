/*
 * Checks the rules of progress on a new player's profile: experience, item levels, roster slots,
 * heroes, gold, level records and daily quests. The fixture has twelve bare levels and records the
 * calls that the rules make to the game above them, so a test can check both the new state and
 * what was announced. Battles are played by finishBattle(), whose second argument is the
 * difficulty won at, or 0 for a defeat. No profile is loaded, so each test starts from the same
 * defaults.
 */
#include "rules/rules_fixture.hpp"

namespace dunmarrow {
namespace {

using enum UnitType;
using testing::ElementsAre;
using testing::IsEmpty;
using ProgressionTest = RulesFixture;

TEST_F(ProgressionTest, ExperienceStartsAtTheThresholdAndRaisesOneLevelAtATime) {
    EXPECT_EQ(rules->login_obj_get_xp(warrior), 10);
    // From 10 this makes 30, which is not yet enough; the next single point makes 31 and brings
    // level 2. The 1000 after that would be ample for more, but one call raises one level at most.
    rules->login_obj_add_xp(warrior, 20);
    EXPECT_EQ(rules->login_obj_get_item_lvl("warrior"), 1);
    rules->login_obj_add_xp(warrior, 1);
    EXPECT_EQ(rules->login_obj_get_item_lvl("warrior"), 2);
    rules->login_obj_add_xp(warrior, 1000);
    EXPECT_EQ(rules->login_obj_get_item_lvl("warrior"), 3);
    EXPECT_EQ(rules->login_obj_get_xp(warrior), 1031);
}

TEST_F(ProgressionTest, OnlyRaisingAKnownIdBringsAchievements) {
    // Neither setting a level outright nor a first step of the elf from 0 may bring an
    // achievement.
    rules->login_obj_set_item_lvl("castle", 3);
    rules->login_obj_add_item_lvl("elf");
    EXPECT_THAT(achievements, IsEmpty());

    rules->login_obj_set_item_lvl("heal", 8);
    rules->login_obj_add_item_lvl("heal");
    rules->login_obj_set_item_lvl("elf", 7);
    // Heal has gone from 8 to 9 and the elf from 7 to 8, which together bring just 6. The elf's
    // own step to 9 adds the other.
    rules->login_obj_add_item_lvl("elf");
    EXPECT_THAT(achievements, ElementsAre(6));
    rules->login_obj_add_item_lvl("elf");
    EXPECT_THAT(achievements, ElementsAre(6, 9));
}

TEST_F(ProgressionTest, WinsWidenTheRosterAndOpenTheStory) {
    // Both tables are indexed by the number of different levels won, beginning with none. Slots
    // stop at 7 and pages at 8, both from the tenth win on.
    const int slots[] = {1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7};
    const int pages[] = {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
    for (int wins = 0; wins <= 12; ++wins) {
        if (wins > 0) finishBattle(wins, 1);
        EXPECT_EQ(rules->login_obj_slots_get_max(), slots[wins]) << wins;
        EXPECT_EQ(rules->comix_get_max(), pages[wins]) << wins;
    }
}

TEST_F(ProgressionTest, ANewTypeTakesTheFirstGapWithinTheRoster) {
    // A new player has one slot, and the warrior is in it.
    EXPECT_FALSE(rules->login_obj_slots_add_new(elf));
    finishBattle(1, 1);
    finishBattle(2, 1);
    // Two wins give three slots. Filling the third leaves a gap at the second, which the elf
    // takes, so nothing is left for the ranger.
    rules->login_obj_slots_add(3, gnom);
    EXPECT_TRUE(rules->login_obj_slots_add_new(elf));
    EXPECT_FALSE(rules->login_obj_slots_add_new(ranger));
    EXPECT_THAT(rules->roster(), ElementsAre(warrior, elf, gnom));
}

TEST_F(ProgressionTest, LevelsAndEquipmentRaiseUnitValues) {
    EXPECT_EQ(units_get_dmg_ex(20, 1, 0), 18);
    EXPECT_EQ(rules->units_get_hp(knightarcher), 100);

    for (const auto& [id, level] : {std::pair{"warrior", 3}, {"weapon_meele", 2}, {"armor_meele", 2}, {"castle", 2}})
        rules->login_obj_set_item_lvl(id, level);
    rules->login_obj_set_item_lvl("protectionring", 1);
    EXPECT_EQ(rules->units_get_hp(warrior), 132);
    EXPECT_EQ(rules->units_get_dmg(warrior), 24);
    EXPECT_EQ(rules->units_get_armor(warrior), 35);
    EXPECT_EQ(rules->units_get_limit(warrior), 12);
    // The castle and the warrior's level raise the warrior's limit but give none to the defender,
    // which is a type of its own.
    EXPECT_EQ(rules->units_get_limit(warrior_defender), 0);
}

TEST_F(ProgressionTest, ChoosingAHeroFillsTheMarkedSlotAndKeepsHisRecord) {
    rules->hero_set(13);
    // The pointer leads into the stored record, so the level is kept when hero 16 takes the slot,
    // and it is found again below.
    rules->hero_get_obj(1)->lvl = 5;
    EXPECT_EQ(rules->hero_get_obj(2), nullptr);

    rules->hero_set(16);
    // The mark decides which slot hero_set() fills and which one hero_get_obj() reads when called
    // without a number.
    rules->login_obj._hero_selected = 2;
    rules->hero_set(13);
    EXPECT_EQ(rules->hero_get_obj(1)->id, 16);
    EXPECT_EQ(rules->hero_get_obj(2)->lvl, 5);
    EXPECT_EQ(rules->hero_get_obj()->id, 13);
}

TEST_F(ProgressionTest, ShortGoldOpensTheShopOrSaysSo) {
    rules->money_add(100);
    // With the shop enabled, it opens in place of a message. Without it, the player is told by a
    // hint and a toast.
    EXPECT_FALSE(rules->login_obj_remove_money(101));
    EXPECT_THAT(toasts, IsEmpty());
    switches.options_shop_enabled = false;
    EXPECT_FALSE(rules->login_obj_remove_money(101));
    EXPECT_THAT(calls, ElementsAre("shop", "hint need_more_money"));
    EXPECT_THAT(toasts, ElementsAre("need_more_money"));

    EXPECT_TRUE(rules->login_obj_remove_money(100));
    switches.options_cheats = true;
    // The purse is empty by now. Cheats let any purchase through and the balance fall below zero.
    EXPECT_TRUE(rules->login_obj_remove_money(50));
    EXPECT_EQ(rules->login_obj_get_money(), -50);
}

TEST_F(ProgressionTest, ALevelKeepsItsBestWinAndIgnoresDefeats) {
    finishBattle(1, 3);
    finishBattle(2, 1);
    // An easier win replaces the level's score and its win, but max_win stays at 3. The total
    // falls accordingly: 507 + 307 = 814 becomes 307 + 307 = 614.
    finishBattle(1, 1);
    finishBattle(1, 0);
    const LevelRecord& record = rules->login_obj_get_lvl("level1");
    EXPECT_THAT((std::array{record.win, record.max_win, record.wins1, record.wins2, record.wins3}),
                ElementsAre(1, 3, 1, 0, 1));
    // The defeat is kept as the last battle, but it changes no record and submits no score.
    EXPECT_EQ(rules->get_login_obj_last()->win, 0);
    EXPECT_THAT(calls, ElementsAre("score 507", "won level1", "score 814", "won level2", "score 614", "won level1"));

    finishBattle(99, 1); // not a level of the campaign
    EXPECT_EQ(rules->login_obj_get_wins(), 2);
    EXPECT_EQ(rules->login_obj_get_scores(), 614);
}

TEST_F(ProgressionTest, RepeatedWinsOfOneLevelBringAchievements) {
    const auto win = [&](int level, int difficulty, int times) {
        while (times--)
            finishBattle(level, difficulty);
    };
    // Nine wins of level 1 at difficulty 2 are one short; the tenth brings 22.
    win(1, 3, 4), win(2, 3, 4), win(1, 2, 9);
    EXPECT_THAT(achievements, IsEmpty());
    win(1, 2, 1);
    EXPECT_THAT(achievements, ElementsAre(22));
    win(2, 3, 2), win(2, 2, 6), win(2, 1, 5);
    EXPECT_THAT(achievements, ElementsAre(22, 23));
    // Level 2 had five wins at difficulty 1, and this sixth one brings 24.
    win(2, 1, 1);
    EXPECT_THAT(achievements, ElementsAre(22, 23, 24));
}

TEST_F(ProgressionTest, ADailyQuestPaysOnce) {
    // With no point gained yet there is nothing to collect. The first round of the loop then pays
    // 400 and sets the quest to -1, and in the second the added point must not lift it from there.
    rules->rewards_consume(Quest::win);
    for (int attempt = 0; attempt < 2; ++attempt) {
        rules->rewards_add_point(Quest::win);
        rules->rewards_consume(Quest::win);
    }
    EXPECT_EQ(rules->login_obj_get_money(), 400);
    EXPECT_EQ(rules->rewards_get_point(Quest::win), -1);
    EXPECT_THAT(toasts, ElementsAre("daily_reward - win: +400 money."));
    EXPECT_THAT(calls, ElementsAre("daily_reward_win"));
}

} // namespace
} // namespace dunmarrow
