/*
 * Buys products in the game's stores and checks the gold, heroes and flags granted, along with
 * what the buyer is told. Buyer settles at the menu, then ask opens the purchase dialog and buy
 * also answers it, with both handlers adding to outcomes. Gold comes from the profile and is
 * independent of outcomes, so a grant without a waiting buyer shows up as gold alone. Restarts
 * show what was saved.
 */
#include "services/services_player.hpp"

#include "host/host.hpp"
#include "kit/loading.hpp"

namespace dunmarrow {
namespace {

using testing::HasSubstr;

// A player at the title menu who starts purchases and notes how each ends.
class Buyer : public Player {
public:
    explicit Buyer(const Scenario& scenario = {}) : Player(scenario) { settle(*this); }

    void ask(const std::string& item) {
        game().korviShop.buyItem(
            item, waiting_, [this, item] { outcomes += item + " bought. "; }, [this] { outcomes += "aborted. "; });
        // One frame puts the dialog on screen, so that a button can be tapped right after.
        frames(1);
    }
    void buy(const std::string& item, std::string_view button = "local_store_take") {
        ask(item);
        tapText(button);
        wait(1000);
        // A purchase that ends, whichever way, has to take its loading cover away, or the menu
        // stays blocked.
        EXPECT_FALSE(findText("loading") || findText("error")) << "the screen is still covered";
    }
    double gold() { return game().progress.login_obj_get_money(); }

    std::string outcomes;

private:
    Owner waiting_;
};

TEST(Store, APurchaseCompletesIsCancelledAndFailsInEveryStore) {
    const std::pair<Build, StoreKey> stores[] = {{Build::ios, CONST_SHOP_APPLE},
                                                 {Build::android, CONST_SHOP_GOOGLE},
                                                 {Build::amazon, CONST_SHOP_AMAZON},
                                                 {Build::ouya, CONST_SHOP_OUYA},
                                                 {Build::xiaomi, CONST_SHOP_XIAOMI}};
    for (const auto& [build, key] : stores) {
        SCOPED_TRACE(buildName(build));
        Buyer buyer(buildFor(build));
        EXPECT_EQ(buyer.game().korviShop.getCurrentStoreId(), key);

        buyer.buy("moneypack2");
        // The Google store alone reports consuming the product.
        EXPECT_EQ(buyer.findText("consumed:dw.moneypack2").has_value(), key == CONST_SHOP_GOOGLE);
        buyer.buy("moneypack50", "cancel");

        const auto ledger = buyer.documents.path() / "store.json";
        std::filesystem::remove(ledger);
        // A folder now has the ledger's name, and its own subfolder keeps it from being removed as
        // an empty one. The store cannot write its file, so the next purchase fails.
        std::filesystem::create_directories(ledger / "in the way");
        buyer.buy("moneypack50");
        EXPECT_TRUE(
            buyer.findText(key == CONST_SHOP_OUYA ? "onFailureRequestPurchase: errorCode=1" : "purchase_failed"));
        // The buyer hears the same word for a cancelled and a failed purchase; the difference
        // shows only in the text on screen.
        EXPECT_EQ(buyer.outcomes, "moneypack2 bought. aborted. aborted. ");

        buyer.restart();
        settle(buyer);
        // The 5000 are from moneypack2 alone, read after a restart, so the grant was saved and
        // neither aborted purchase paid anything.
        EXPECT_EQ(buyer.gold(), 5000);
        EXPECT_TRUE(buyer.game().progress.login_obj.noads);
    }
}

TEST(Store, TheHeroPackIsGrantedAndRestored) {
    Buyer buyer(buildFor(Build::ios));
    buyer.buy("hero_succubus");
    buyer.buy("moneypack1");
    Progression& progress = buyer.game().progress;
    EXPECT_EQ(progress.login_obj_get_item_lvl("succubus"), 7);
    EXPECT_EQ(progress.login_obj_get_item_lvl("hero_succubus"), 1);
    EXPECT_EQ(progress.hero_get_obj(1)->id, 40);
    EXPECT_THAT(buyer.documents.read("analytics.log"), HasSubstr("korvi_hero_succubus\nkorvi_moneypack1\n"));

    buyer.game().korviShop.restore();
    buyer.wait(1000);
    // The hero pack brings 3000 and moneypack1 2000. Restoring grants the pack again with its
    // 3000, but not the money pack, and calls no purchase handler, so outcomes stays the same.
    EXPECT_EQ(buyer.gold(), 3000 + 2000 + 3000);
    EXPECT_EQ(buyer.outcomes, "hero_succubus bought. moneypack1 bought. ");
}

TEST(Store, ABuyerHearsOnlyOfHisOwnPurchase) {
    Buyer buyer;
    buyer.ask("hero_succubus");
    // A product other than the one asked for is granted silently, and an unknown one is ignored.
    // With the second moneypack1 after the cancel that makes 2 x 2000 gold, yet "aborted" is the
    // one thing heard.
    buyer.game().korviShop.buyHandlerCall("dw.moneypack1");
    buyer.game().korviShop.buyHandlerCall("dw.retired_product");
    buyer.tapText("cancel");
    buyer.game().korviShop.buyHandlerCall("dw.moneypack1");
    EXPECT_EQ(buyer.outcomes, "aborted. ");
    EXPECT_EQ(buyer.gold(), 4000);
}

TEST(Store, AnUnfinishedPurchaseWaitsForTheProfileAndIsGrantedOnce) {
    Player player(
        {.documents = {{"user03", R"({"money": 7})"}, {"store.json", R"({"unfinished": ["dw.moneypack1"]})"}}});
    player.host().step(1000); // the store answers in the first frame
    // The first run adds 2000 to the saved 7. The second must still read 2007, which shows that
    // the grant was saved and the purchase is no longer unfinished.
    for (int run = 0; run < 2; ++run) {
        settle(player);
        EXPECT_EQ(player.game().progress.login_obj_get_money(), 2007);
        player.restart();
    }
}

TEST(Store, ThinkingAboutAPurchaseIsNoError) {
    Buyer buyer;
    buyer.ask("moneypack1");
    // Twice the loading timeout passes with the dialog open; time the player spends deciding must
    // not count as a store that fails to answer.
    buyer.wait(2 * korviLoading::kTimeOut);
    EXPECT_TRUE(buyer.reads("local_store_free"));
    EXPECT_FALSE(buyer.findText("error"));
}

TEST(Store, TheSimulatorNeedsNoStore) {
    Scenario scenario = buildFor(Build::ouya);
    scenario.setup.target.simulator = true;
    Buyer buyer(scenario);
    buyer.ask("moneypack1");
    // No button is tapped: the purchase completes by itself between 1400 and 1600 ms after the
    // first frame.
    buyer.wait(1400);
    EXPECT_EQ(buyer.gold(), 0);
    buyer.wait(200);
    EXPECT_EQ(buyer.gold(), 2000);
}

TEST(Store, TheConsoleRelabelsPricesOnceItHasStarted) {
    Buyer buyer(buildFor(Build::ouya));
    rezudAzereStore& shop = buyer.game().korviShop;
    EXPECT_EQ(shop.getItem("moneypack1")->cost, "$0.99");
    // The label stays "$0.99" at the menu and changes after this call, with 500 ms for the console
    // to answer.
    shop.setAutoShop();
    buyer.wait(500);
    EXPECT_EQ(shop.getItem("moneypack1")->cost, "0.99 USD");
}

TEST(Store, TheSkillShopsProductsAreUnlisted) {
    Buyer buyer;
    Profile& profile = buyer.game().progress.login_obj;
    profile.skills_obj["aim"] = 2;
    // Both go through the same buyItem path as listed products. Freeze sets its own flag and
    // leaves weaponBomb alone, and reset empties the learned skills. The lists are counted
    // afterwards, so buying must not add the two to them.
    buyer.buy("freeze");
    buyer.buy("reset");
    EXPECT_TRUE(profile.weaponFreeze);
    EXPECT_FALSE(profile.weaponBomb);
    EXPECT_TRUE(profile.skills_obj.empty());
    EXPECT_EQ(buyer.game().korviShop.getAllItems().size(), 8u);
    EXPECT_EQ(buyer.game().korviShop.getListOfProducts(CONST_SHOP_OUYA).size(), 8u);
}

} // namespace
} // namespace dunmarrow
