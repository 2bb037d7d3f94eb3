/*
 * Lays out five products over a sliding display and keeps one of them selected. A finished touch
 * on a product goes through select, which turns the display's page, fills in the description and
 * refreshes the marks; the buy button then acts on that selection. Whether a product can be bought
 * is read afresh from the profile at each refresh, except for the reset, whose answer is taken
 * once as the scene opens.
 */
#include "annex/screen_shop.hpp"

#include "annex/skill_tree.hpp"
#include "annex/window_ins_shop.hpp"
#include "engine/image_button.hpp"
#include "engine/log.hpp"
#include "services/game.hpp"

namespace dunmarrow {

struct screenShop::Product {
    // Serves as the key of the product's name, as part of the keys of its two description lines,
    // and as the item name handed to the store.
    std::string id;
    std::string button;   // the stem of its pictures
    bool Profile::*owned; // null for the reset, which is never owned
    int page;
};

namespace {

// The order is that of the row on screen and of marks_, which refresh matches by index. The page
// numbers must agree with those of the display, where the last two products share page 4.
const screenShop::Product kProducts[] = {
    {"bomb", "image/button/btnBuyBomb", &Profile::weaponBomb, 1},
    {"freeze", "image/button/btnBuyFreeze", &Profile::weaponFreeze, 2},
    {"regen", "image/button/btnBuyRegen", &Profile::weaponRegen, 3},
    {"skills", "image/button/btnBuySkill", &Profile::storeSkillsExtra, 4},
    {"reset", "image/button/btnBuyReset", nullptr, 4},
};

constexpr Color kBackground = Color::fromBytes(56, 36, 24);
constexpr double kTopBandShare = 0.2;
constexpr double kEnlargedWidth = 2048; // the one screen on which the display is larger
constexpr double kEnlargement = 1.2;

// In points.
constexpr double kSideStrip = 20;
constexpr double kLowBandDrop = 150;
constexpr double kLowBandHeight = 100;
constexpr double kPadRoom = 80;
constexpr double kRowInset = 30;

} // namespace

// The order matters: the display goes in first so that everything later lies over its sliding
// pages, and select comes after all the parts because it uses the display, the description lines,
// the marks and the lock.
screenShop::screenShop(Game& game) : TabbedScene(game), canReset_(getResetSkills(game.progress.login_obj)) {
    logLine("screenShop");
    addDisplay();
    addBottomBar(Tab::shop, true);
    addPad("image/background/bgDescPadShop.png", {{{-20, 18}, {0, 16}, {20, 16}}});
    addProducts();
    addBuyButton();
    select(kProducts[0]);
    uncover();
}

// Stops a slide that is still running when the scene is left.
void screenShop::leaving() {
    display_->removeAll();
}

// Bands of the background's colour hide the pages as they slide out.
void screenShop::addDisplay() {
    const double sg = game_.scaleGraphics;
    const auto [W, H] = Size{game_.W, game_.H};
    addRect(game_.centre(), {W, H}, kBackground);

    display_ = add<windowInsShop>(game_);
    display_->setPosition({W / 2, (kTopBandShare * H + barTop() - kPadRoom * sg) / 2});
    if (W == kEnlargedWidth) display_->setScale(kEnlargement);

    for (const double x : {kSideStrip * sg / 2, W - kSideStrip * sg / 2})
        addRect({x, H / 2}, {kSideStrip * sg, H}, kBackground);
    addRect({W / 2, kTopBandShare * H / 2}, {W, kTopBandShare * H}, kBackground);
    // This band reaches from 100 to 200 points below the middle of the screen.
    addRect({W / 2, H / 2 + kLowBandDrop * sg}, {W, kLowBandHeight * sg}, kBackground);
}

void screenShop::addProducts() {
    const double inset = kRowInset * game_.scaleGraphics;
    // With W 480 and a scale of 1 the inset is 30 and the step 90, so the buttons stand at 60,
    // 150, 240, 330 and 420, with equal margins at both ends.
    const double step = (game_.W - inset) / std::size(kProducts);
    Point at{step - inset, kTopBandShare * game_.H / 2};
    highlight_ = addImage("image/button/btnLightNorm.png", at, artScale());

    for (const Product& product : kProducts) {
        auto& button = add<ImageButton>(product.button + ".png", product.button + "O.png");
        button.setPosition(at);
        button.setScale(artScale());
        // The position is captured by value because the loop moves it on; the product can be held
        // by reference because it lives in the static table.
        const auto touched = [this, at, &product](const TouchEvent& event) {
            highlight_->setPosition(at);
            // The highlight follows the finger at once, but the selection changes only when the
            // touch ends.
            if (event.phase == TouchPhase::ended) select(product);
            return true;
        };
        button.onPress = button.onRelease = touched;
        button.onTouch(touched); // a finger that slides in from elsewhere
        marks_.push_back(&addImage(product.button + (product.owned ? "R.png" : "D.png"), at, artScale()));
        at.x += step;
    }
    // A press that slides off takes the highlight back, so that it marks what the buy button would buy.
    game_.stage.touchDelivered.connect(*this, [this](const TouchEvent& event) {
        if (!event.isDown()) refresh();
    });
}

void screenShop::addBuyButton() {
    const Point at = addActionDisc();
    addHintedButton("image/buttonNorm/btnBuy", at, artScale(), "buy", [this] { buy(); });
    // Added after the buy button, so that it covers it while the selection cannot be bought.
    lock_ = addImage("image/buttonNorm/btnBuyL.png", at, artScale());
}

// Keeps the address of the product, so it must be an entry of kProducts; refresh also finds the
// highlight's place by comparing addresses.
void screenShop::select(const Product& product) {
    selected_ = &product;
    display_->setPage(product.page);
    describe({game_.get_txt(product.id), game_.get_txt("shop_" + product.id + "_txt_1"),
              game_.get_txt("shop_" + product.id + "_txt_2")});
    refresh();
}

bool screenShop::canBuy(const Product& product) const {
    return product.owned ? !(game_.progress.login_obj.*product.owned) : canReset_;
}

void screenShop::buy() {
    // The refresh handed to the store brings the marks and the lock up to date with the profile.
    if (canBuy(*selected_)) game_.korviShop.buyItem(selected_->id, *this, [this] { refresh(); });
}

void screenShop::refresh() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->isVisible = !canBuy(kProducts[i]);
        if (&kProducts[i] == selected_) highlight_->setPosition(marks_[i]->position());
    }
    lock_->isVisible = !canBuy(*selected_);
}

} // namespace dunmarrow
