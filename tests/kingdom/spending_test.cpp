/*
 * Follows the player's gold from the purse to what it buys. Two tests make the same purchases, one
 * by touch and one by keys, and hand over to expectEverythingBought, which adds up the bill and
 * then enters a battle to see the goods at work. The others cover the refusals: too little gold,
 * wares at their limit, hasty keys, failed store purchases and levels without a picture. In those
 * the profile or the gold is compared with what it was before.
 */
#include "battle/field/field.hpp"
#include "battle/screen_game.hpp"
#include "kingdom/mayor.hpp"

namespace dunmarrow {
namespace {

// Equals the money written into the profiles below; the two must change together.
constexpr int kPurse = 20'000;
constexpr char kWealthy[] = R"({"money": 20000, "items": {"blacksmith": 1, "library": 1, "market": 1}})";

// The rangers' guild with its upgrade, the crossbowman, blades, lightning, potions, a hero and his first perk.
void expectEverythingBought(Mayor& mayor) {
    const GameData& data = mayor.game().content.data_xml;
    // The fixed sums are 1500 for the guild's upgrade, 1750 for the crossbowman, 500 for the hero
    // and 750 for a first perk. The blades are charged at twice their listed cost, the other wares
    // at once theirs.
    const int bill = data.findCityBuilding("ranger_guild")->cost + 1500 + 1750 +
                     2 * data.get_xml_item("weapon_meele")->cost + data.get_xml_item("lightning")->cost +
                     data.get_xml_item("potions")->cost + 500 + 750;
    EXPECT_EQ(mayor.gold(), kPurse - bill);
    EXPECT_EQ(mayor.progress().rewards_get_point(Quest::city_builder), 3);
    EXPECT_EQ(mayor.progress().rewards_get_point(Quest::market_used), 1);
    EXPECT_THAT(mayor.missing(), testing::IsEmpty());

    mayor.battle("12");
    auto& battle = dynamic_cast<screenGame&>(*mayor.game().director.getCurrHandler());
    // The field is filled only when loading is over, so nothing below may be read earlier.
    ASSERT_TRUE(mayor.waitUntil([&] { return battle.isLoaded(); }));
    mayor.wait(1000);
    for (const char* onTheBars : {"unitsIco/ranger", "unitsIco/knightarcher", "spellsIco/lightning"})
        EXPECT_TRUE(mayor.findImage(onTheBars)) << onTheBars;
    EXPECT_EQ(mayor.progress().units_get_limit(UnitType::ranger), 2 * 3);

    const objUnit& recruit = battle.field.placeUnit(_player_gid, UnitType::paladin, {300, 300});
    // The blades add a tenth: 33 * 1.1 = 36.3, cut to 36.
    EXPECT_EQ(recruit._dmg, 36); // 33 and a tenth
    EXPECT_EQ(recruit._potions, 1);

    ASSERT_EQ(battle.field.my_heroes.size(), 1u);
    const objHero& hero = *battle.field.my_heroes[0];
    // A second warrior of level 1 without perks serves as the measure, so that the difference of
    // 25 comes from the bought perk and not from his level or the armoury.
    const objHero& unschooled = battle.field.spawn_hero(UnitType::warrior, 1, _player_gid, {300, 300});
    EXPECT_EQ(hero._type, UnitType::warrior);
    EXPECT_EQ(hero._armor, unschooled._armor + 25);
}

TEST(Spending, ByTouchAloneShowsInTheNextBattle) {
    Mayor mayor(veteran(3, kWealthy));
    const auto visit = [&](const std::string& building) {
        mayor.tapImage("buildingsIco/castle.png");
        const auto shown = mayor.images(); // the overview's icon lies under the bottom button's
        // The search takes the first match, which is the picture drawn lowest. The list has its
        // own variable because the iterator found points into it and must not outlive it.
        mayor.tap(std::ranges::find_if(shown, [&](const Seen& image) {
                      return image.name.starts_with("image/buildingsIco/" + building);
                  })->at);
        mayor.wait(700);
    };
    visit("ranger_guild");
    mayor.sayYes();
    mayor.tapImage("bld_lvl_1");
    mayor.sayYes();
    for (const auto& [building, ware] : {std::pair{"castle", "knightarcher"}, std::pair{"blacksmith", "weapon_meele"},
                                         std::pair{"library", "lightning"}, std::pair{"market", "potions"}}) {
        visit(building);
        mayor.tapText(ware);
    }
    mayor.tapImage("ico_go.png");
    mayor.tapImage("unitsIco/warrior.png");
    mayor.sayYes();
    mayor.tapImage("perk_empty");
    mayor.sayYes();
    expectEverythingBought(mayor);
}

TEST(Spending, ByKeysAloneShowsInTheNextBattle) {
    Mayor mayor(veteran(3, kWealthy, kConsole));
    mayor.choose("ranger_guild");
    mayor.pressAll({Key::buttonA});
    mayor.choose("upgrade_to");
    mayor.pressAll({Key::buttonA});
    for (const auto& [building, ware] :
         {std::pair{"castle", "knightarcher"}, std::pair{"blacksmith", "weapon_meele_desc"},
          std::pair{"library", "lightning_desc"}, std::pair{"market", "potions_desc"}}) {
        // B closes the window that is still open, so that the pointer can reach the next building.
        mayor.pressAll({Key::buttonB});
        mayor.choose(building);
        mayor.choose(ware);
    }
    mayor.choose("heroes_guild");
    mayor.choose("warrior_hint");
    // Select and space stand in for A here, so that they are tried as confirming keys too.
    mayor.pressAll({Key::select});
    mayor.choose("select_perk");
    mayor.pressAll({Key::space});
    expectEverythingBought(mayor);
}

TEST(Spending, WithTooLittleGoldNothingIsTakenOrGranted) {
    struct Attempt {
        const char* window;
        const char* picture;
        // True where the tap only brings up a question, and the lack of gold shows after the
        // answer.
        bool asks;
    };
    const Attempt attempts[] = {
        {"grid", "buildingsIco/market_", true},  {"castle", "bld_lvl_1", true},
        {"castle", "knightarcher", false},       {"blacksmith", "weapon_bow", false},
        {"hero_select", "unitsIco/genie", true}, {"heroes_guild", "perk_empty", true},
    };
    const char* poor =
        R"({"money": 49, "items": {"blacksmith": 1}, "hero_id": "13", "hero_id1": "13", "heroes": {"13": {"lvl": 1}}})";
    for (const bool store : {true, false})
        for (const Attempt& attempt : attempts) {
            SCOPED_TRACE(attempt.picture);
            Mayor mayor(veteran(3, poor, store ? BuildTarget{} : kWithoutStore));
            mayor.open(attempt.window);
            // A full copy, so that the comparison also notices a level, hero or perk granted
            // without payment.
            const Profile before = mayor.progress().login_obj;
            mayor.tapImage(attempt.picture);
            if (attempt.asks) mayor.sayYes();
            EXPECT_TRUE(mayor.progress().login_obj == before);
            // With a store the shortage leads to the gold shop; without one there is only a
            // message.
            EXPECT_EQ(mayor.findText("gold_shop").has_value(), store);
            EXPECT_EQ(mayor.findText("need_more_money").has_value(), !store);
        }
}

TEST(BuildingWindow, WaresStopAtTwiceTheBuildingsLevelAndAtTheirMaximum) {
    // The library at 1 allows heal up to 2, so the next tap offers to raise the library instead.
    // The market's 5 is brought down to 3, which would allow potions up to 6, but they end at 3
    // and nothing is asked.
    Mayor mayor(veteran(1, R"({"money": 20000, "items": {"library": 1, "heal": 2, "market": 5, "potions": 3}})"));
    mayor.open("library");
    mayor.tapText("heal");
    EXPECT_TRUE(mayor.findText("question_upgrade"));
    mayor.tapText("revive"); // beside the open question
    mayor.sayNo();           // over a bar
    EXPECT_FALSE(mayor.findText("question_upgrade"));

    mayor.open("market");
    EXPECT_EQ(mayor.level("market"), 3);
    mayor.tapText("potions");
    mayor.tapImage("bld_lvl_3");
    EXPECT_FALSE(mayor.findText("question_upgrade"));
    EXPECT_EQ(mayor.gold(), kPurse);
}

TEST(BuildingWindow, ShowsExperienceAndGrantsTheSmithsAchievementOnOpening) {
    Mayor mayor(veteran(1, R"({"xps": {"warrior": 40}, "items": {"warrior": 2, "blacksmith": 2, "weapon_bow": 4}})"));
    mayor.open("castle");
    EXPECT_THAT(mayor.hintAt(mayor.imageAt("unitsIco/warrior")), testing::EndsWith("40/66."));
    // Opening the castle must not grant it, although the profile already meets the condition.
    EXPECT_FALSE(mayor.game()._itemAchievement.unlocked(19));
    mayor.open("blacksmith");
    EXPECT_TRUE(mayor.game()._itemAchievement.unlocked(19));
}

TEST(BuildingWindow, HastyKeysDuringTheFadeBuyNoFourthLevel) {
    Mayor mayor(veteran(1, R"({"money": 20000, "items": {"castle": 2}})", kConsole));
    mayor.choose("castle");
    mayor.choose("upgrade_to");
    // The first press pays 4500 for the third level. The other two arrive while the question is
    // fading and must neither pay again nor go beyond that level.
    for (int press = 0; press < 3; ++press)
        mayor.press(Key::buttonA);
    EXPECT_EQ(mayor.gold(), kPurse - 4500);
}

TEST(GoldShop, WorksAgainAfterACancelledOrFailedPurchase) {
    Mayor mayor(veteran(1));
    mayor.tapImage("btnDonat");
    mayor.tapText("5000");
    mayor.tapText("cancel");

    const auto ledger = mayor.documents.path() / "store.json";
    // A directory in the place of the ledger keeps the store from writing its file, which makes
    // the purchase fail. It has to be removed before the next one can succeed.
    std::filesystem::create_directories(ledger / "in the way");
    mayor.tapText("5000");
    mayor.tapText("local_store_take");
    EXPECT_TRUE(mayor.findText("purchase_failed"));
    EXPECT_EQ(mayor.gold(), 0);

    std::filesystem::remove_all(ledger);
    mayor.tapText("hero_succubus");
    mayor.tapText("local_store_take");
    EXPECT_EQ(mayor.gold(), 3000);
    EXPECT_TRUE(mayor.findText("grid"));

    mayor.tapImage("btnDonat");
    EXPECT_TRUE(mayor.findText("5000"));
    EXPECT_FALSE(mayor.findText("hero_succubus"));
}

TEST(Wares, ALevelThatHasNoPictureShowsNoneAndIsNotForSale) {
    // With 90000 gold a lack of money cannot be the reason why level 9 stays as it is.
    Mayor mayor(veteran(1, R"({"money": 90000, "items": {"blacksmith": 3, "weapon_meele": 9}})"));
    mayor.open("grid");
    mayor.open("blacksmith");
    mayor.tapText("weapon_meele");
    mayor.tapText("gnom"); // the info panel shows his weapon
    mayor.open("book");
    mayor.tapImage("unitsIco/warrior");
    EXPECT_EQ(mayor.level("weapon_meele"), 9);
    EXPECT_THAT(mayor.missing(), testing::IsEmpty());
}

} // namespace
} // namespace dunmarrow
