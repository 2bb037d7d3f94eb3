/*
 * Lists the store's products as rows and starts a purchase when one is chosen. While the store has
 * not answered, buying_ holds back further touches. A completed purchase closes this window and
 * opens the overview in its place.
 */
#include "kingdom/gold_shop.hpp"

#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kingdom/window_registry.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

// Room for eight rows: the eighth is centred at 22 + 7 * 30 = 232 and ends at 246.
constexpr double kContentHeight = 262;

constexpr double kRowsTop = 22;
constexpr double kRowStep = 30;
constexpr Size kRow{220, 28};
constexpr double kRowCorner = 6;
constexpr Color kRowColor = kWhite.withAlpha(0.2);
constexpr Color kRowGlow = Color::fromBytes(255, 255, 255, 30);

// From the row's centre.
constexpr Point kIconAt{-86, 0};
constexpr double kIconScale = 0.75;
constexpr Point kNameAt{-66, 0};
constexpr Point kPriceAt{52, 0};
constexpr double kTextSize = 24;
constexpr double kTextGap = 8;

} // namespace

screenDonat::screenDonat(screenCity& city) : CityWindow(city, "gold_shop", screenLess(city, 40, 80, kContentHeight)) {
    Point at{room_.w / 2, kRowsTop};
    for (const ShopItem& item : game_.korviShop.getAllItems()) {
        // A product that is not consumable can be owned once, and a level above 0 shows that it
        // is. Skipping it before at.y moves on leaves no gap.
        if (!item.consumable && game_.progress.login_obj_get_item_lvl(item.item_id) > 0) continue;
        addRow(item, at);
        at.y += kRowStep;
    }
    addTouchDot();
}

void screenDonat::addRow(const ShopItem& item, Point at) {
    auto& row = content_.add<FaceItem>(at);
    row.utype = item.item_id;
    row.hint_txt = game_.get_txt(item.item_id + "_hint");
    row.w = kRow.w;
    row.h = kRow.h;
    // Keeps its own copy of the id, so the row does not depend on the store's item.
    row.act = [this, id = item.item_id] { buy(id); };

    row.addRoundedRect({}, kRow, kRowCorner, kRowColor);
    Rect& glow = row.addRoundedRect({}, kRow, kRowCorner, kRowGlow);
    glow.blend = Blend::add;
    glow.alpha = 0;
    row._over = glow;

    // A product without a picture of its own is a gold pack, named by its number of coins instead
    // of a translated text.
    const bool isGoldPack = item.ico.empty();
    row.addImage(isGoldPack ? "image/ico_gold_big.png" : item.ico, kIconAt, kIconScale);
    const std::string name = isGoldPack ? std::to_string(item.coins) : game_.get_txt(item.item_id);
    // The name may take 52 + 66 - 8 = 110 points before the price begins, and the price 110 - 52 -
    // 8 = 50 up to the row's edge.
    addLabel(game_, row, name, kNameAt, kTextSize, kPriceAt.x - kNameAt.x - kTextGap).anchorX = 0;
    addLabel(game_, row, item.cost, kPriceAt, kTextSize, kRow.w / 2 - kPriceAt.x - kTextGap).anchorX = 0;
    items_list.add(row);
}

void screenDonat::touched(const TouchEvent& event) {
    if (buying_) return;
    if (const FaceItem* row = items_list.follow(game_, event, SlidingOff::keepsHint)) row->run();
}

// The goods may arrive after the window has closed, so the city is the buyer.
void screenDonat::buy(const std::string& itemId) {
    game_.sound_play("gold");
    buying_ = true;
    const auto showTheKingdom = [&city = _parent] {
        city.game().sound_play("gold");
        city.close_wnd();
        city.open_wnd(kOverview);
    };
    // The first callback uses only the city. The last one writes to this window, hence whileAlive.
    game_.korviShop.buyItem(itemId, _parent, showTheKingdom, whileAlive(*this, [this] { buying_ = false; }));
}

} // namespace dunmarrow
