/*
 * Checks how heroes are offered, chosen and given perks. The first tests call the perk functions
 * directly on small tables. The others start a Mayor on a prepared profile, act by taps or keys,
 * and read the outcome from the profile, the gold and the screen. Steps on the same Mayor carry on
 * from the window and profile that earlier ones left, so their order matters.
 */
#include "kingdom/hero_offers.hpp"
#include "kingdom/mayor.hpp"

namespace dunmarrow {
namespace {

using testing::ElementsAre;

constexpr char kPaladin[] =
    R"({"money": 9000, "hero_id": "14", "hero_id1": "14", "heroes": {"14": {"lvl": 3}, "16": {"lvl": 6}},
        "items": {"paladin": 4, "ranger": 7}})";

// The third column holds the steps at which a perk is offered, and a hero who owns n perks is at
// step n + 2. With none owned A, C, D and E fit step 2, but the offer stops at three. With a owned
// only F fits step 3, so other steps fill up behind it. With a and f owned D and E fit step 4, and
// two are enough to leave C out. B, with 2 in the last column, stays out throughout.
TEST(PerkOffers, TakeThoseOfTheStepAndWidenOnlyWhenFewerThanTwo) {
    const PerkTable perks = load_perks("A\tdmg:1\t2\t1\nB\tdmg:1\t2\t2\nC\tdmg:1\t2\t0\nD\tdmg:1\t2/4\t0\n"
                                       "E\tdmg:1\t2/4\t1\nF\tdmg:1\t3\t1\n");
    const auto offerAfter = [&](std::vector<std::string> owned) {
        HeroObj paladin;
        paladin.id = 14;
        paladin.perks = std::move(owned);
        std::string offer;
        for (const Perk* perk : offeredPerks(perks, paladin))
            offer += perk->id;
        return offer + " " + std::to_string(perkPrice(paladin));
    };
    // The price is 750 plus 350 for each perk owned, so five perks give 2500 even with nothing
    // left to offer.
    EXPECT_EQ(offerAfter({}), "acd 750");
    EXPECT_EQ(offerAfter({"a"}), "fcd 1100");
    EXPECT_EQ(offerAfter({"a", "f"}), "de 1450");
    EXPECT_EQ(offerAfter({"a", "c", "d", "e", "f"}), " 2500");
}

TEST(PerkOffers, EffectsReadWithTheirUnits) {
    const PerkTable perks = load_perks("A\tdmg:10,armor:5,dodge:3,spell:slow,aura:resist;25\t2\t0\n");
    EXPECT_EQ(perkEffectText(perks[0], [](const std::string& key) { return key; }),
              "dmg: +10%, armor: +5, dodge: +3%, adds_spell: slow, aura resist: +25");
}

TEST(HeroesGuild, ThePerkPanelSellsTheChosenPerkOnce) {
    Mayor mayor(veteran(7, kPaladin));
    mayor.open("heroes_guild");
    // Seven of the eight wins needed make 87.5%, which is cut to 87.
    EXPECT_THAT(mayor.hintAt(mayor.imageAt("lock.png")), testing::EndsWith(" - 87%"));

    mayor.tapImage("perk_empty");
    mayor.tapImage("unitsIco/paladin");
    mayor.tapImage("bigbook");
    mayor.tapImage("perks/keen_edge");
    // The place is read once, so that the second tap hits the same spot after the first has
    // already confirmed.
    const Point ok = mayor.imageAt("button/ok.png");
    mayor.tap(ok);
    mayor.tap(ok);
    mayor.wait(700);
    EXPECT_THAT(mayor.progress().hero_get_obj(1)->perks, ElementsAre("keen_edge"));
    EXPECT_EQ(mayor.gold(), 9000 - 750);

    mayor.tapImage("perk_empty");
    mayor.sayNo();
    EXPECT_EQ(mayor.gold(), 9000 - 750);
    EXPECT_TRUE(mayor.findText("heroes_guild"));
}

// On a short screen the panel moves down so that its title bar leaves the captions of the slots readable.
TEST(HeroesGuild, ThePerkPanelHidesNoCaption) {
    for (const Size size : {Size{854, 480}, Size{1280, 720}}) {
        Scenario scenario = veteran(7, kPaladin);
        scenario.setup.size = size;
        Mayor mayor(scenario);
        mayor.open("heroes_guild");
        mayor.tapImage("perk_empty");
        mayor.wait(300);

        const std::string title = mayor.game().get_txt("select_perk");
        const std::string caption = mayor.game().get_txt("hero_slot");
        std::optional<Seen> bar;
        double captionsFoot = 0;
        for (const Seen& text : mayor.texts()) {
            if (text.name == title) bar = text;
            if (text.name.starts_with(caption)) captionsFoot = std::max(captionsFoot, text.at.y + text.size.h / 2);
        }
        ASSERT_TRUE(bar) << size.h;
        // Had no caption been found, captionsFoot would still be 0 and the comparison below would
        // pass without proving anything.
        EXPECT_GT(captionsFoot, 0) << size.h;
        EXPECT_GT(bar->at.y - bar->size.h / 2, captionsFoot) << size.h;
    }
}

TEST(HeroesGuild, KeysStepRoundThePanelAndReachTheRedrawnPlaces) {
    Mayor mayor(veteran(7, kPaladin, kConsole));
    mayor.choose("heroes_guild");
    mayor.choose("select_perk");
    mayor.pressAll({Key::left, Key::buttonA});
    mayor.choose("select_perk");
    mayor.pressAll({Key::buttonB});
    mayor.choose("select_perk");
    mayor.pressAll({Key::buttonA});
    EXPECT_THAT(mayor.progress().hero_get_obj(1)->perks, ElementsAre("keen_edge", "iron_skin"));
}

TEST(HeroSelection, FillsTheMarkedSlotWithAnEarnedOrAStoreHero) {
    Mayor mayor(veteran(8, kPaladin));
    const auto askForSecondHero = [&] {
        mayor.tap({640, 2 * (28 + 70)});
        mayor.wait(3000);
    };
    mayor.open("heroes_guild");
    askForSecondHero();
    EXPECT_FALSE(mayor.findText("paladin"));
    EXPECT_TRUE(mayor.findText("50%")); // the warrior
    mayor.tapImage("unitsIco/ranger");
    EXPECT_EQ(mayor.progress().hero_get_obj(2)->lvl, 6);
    EXPECT_EQ(mayor.gold(), 9000);

    askForSecondHero();
    mayor.tapImage("unitsIco/succubus");
    // Cancelling leaves the ranger, 16, in the slot; the purchase below then replaces him and
    // keeps the paladin in the first.
    mayor.tapText("cancel");
    EXPECT_EQ(mayor.progress().login_obj.hero_id2, 16);
    mayor.tapImage("unitsIco/succubus");
    mayor.tapText("local_store_take");
    EXPECT_TRUE(mayor.findText(mayor.game().get_txt("succubus") + " (1)"));
    EXPECT_EQ(mayor.progress().login_obj.hero_id1, 14);

    Mayor storeless(veteran(4, "{}", kWithoutStore));
    storeless.wait(3000);
    EXPECT_TRUE(storeless.findText("genie"));
    EXPECT_FALSE(storeless.findText("succubus"));
}

TEST(HeroesGuild, SlotsAndHeroIconsAreHitWithinTheirRadius) {
    Mayor mayor(veteran(3, kPaladin));
    const auto tapNear = [&](const char* picture, Point points) {
        mayor.tap(mayor.imageAt(picture) + points * mayor.game().scaleGraphics);
        mayor.wait(3000);
    };
    mayor.open("heroes_guild");
    // Offsets are in unscaled points. The tap at 14, 14 is about 19.8 from the centre and the one
    // at 30, 30 about 42.4, and both must miss. The hero's slot still answers at 39, and the icons
    // of the selection answer at 19 but not at 21.
    tapNear("perk_empty", {14, 14});
    tapNear("unitsIco/paladin", {30, 30});
    EXPECT_FALSE(mayor.findText("select_perk") || mayor.findText("select_hero"));
    tapNear("unitsIco/paladin", {39, 0});

    tapNear("unitsIco/ranger", {21, 0});
    EXPECT_EQ(mayor.progress().login_obj.hero_id1, 14);
    tapNear("unitsIco/ranger", {19, 0});
    EXPECT_EQ(mayor.progress().login_obj.hero_id1, 16);
}

TEST(Friends, TheTenBestAreListedAndPayOnceADay) {
    Mayor mayor(veteran(3, kPaladin));
    mayor.open("heroes_guild");
    ostrelSocial& social = mayor.game().social_obj;
    social.my_uid = "1";
    social.my_suid = 1;
    // Friend 1 is the player himself, as my_uid says. The others fall in level from 18 to 7, so
    // the ten best are 2 to 11. Friend 2 has no hero but keeps his high level.
    for (int number = 1; number <= 13; ++number) {
        UserObj& player = social.add(std::to_string(number));
        player.friend_ = true;
        player.name = "Friend " + player.uid;
        player.hero_id = number == 2 ? 0 : number + 10;
        player.hero_lvl = 20 - number;
        player.best_friend = number % 4 == 0 ? 1 : 0;
    }

    const Point slot{2 * (20 + 500), 2 * (28 + 70)};
    const auto listFriends = [&] {
        mayor.tap(slot);
        mayor.wait(1500);
    };
    listFriends();
    EXPECT_TRUE(mayor.findText("Your daily payment: +100 gold")); // 4 and 8; 12 is not listed
    EXPECT_FALSE(mayor.findText("Friend 1") || mayor.findText("Friend 12"));
    EXPECT_GT(mayor.textAt("Friend 2").x, mayor.textAt("Friend 3").x);

    mayor.tapImage("unit_locked2"); // a friend without a hero
    EXPECT_EQ(mayor.progress().login_obj.friend_uid, "");
    listFriends();
    mayor.tapImage("unitsIco/mag_blue"); // over the first hero's perks
    EXPECT_TRUE(mayor.findText("Friend 7 (13)"));
    EXPECT_FALSE(mayor.findText("select_perk"));
    EXPECT_EQ(mayor.progress().login_obj.friend_uid, "7");
    // The list was opened twice; paying twice would make 9200.
    EXPECT_EQ(mayor.gold(), 9100);
}

} // namespace
} // namespace dunmarrow
