/*
 * Builds the icons of the bottom bars and shows on them what their subject costs and how long it
 * still reloads. The three public constructors share a private one that makes the frame, picture
 * and shade, then copy in what the bar needs. Only unit and spell icons get a price text, so turn
 * and showLimitReached must not be called on a hero's icon. startReload sets the countdown, turn
 * runs it, and both draw it through shade.
 */
#include "battle/hud/bar_icon.hpp"

#include "battle/field/obj_unit.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kWell = 62; // the inside of the frame
constexpr double kHeroPictureScale = 1.1;
constexpr double kShadeOpacity = 0.7;
constexpr Size kPricePlate{46, 17};
constexpr double kPriceSize = 21;
constexpr double kPriceDrop = 27; // over the frame, to leave the picture clear
constexpr Color kTooDear{1, 0.2, 0.2};

} // namespace

BarIcon::BarIcon(Stage& stage, Mtype kind, std::string_view picture, double pictureScale)
    : FaceItem(stage), mtype(kind) {
    addIconFrame();
    addImage(picture, {}, pictureScale);
    _over->toFront();
    // Added last, to lie over the picture and frame. Anchored at the well's bottom edge, 31 below
    // the centre, it shrinks downwards.
    _dis_mc = &addRect({0, kWell / 2}, {kWell, kWell}, kBlack.withAlpha(kShadeOpacity));
    _dis_mc->anchorY = 1;
    shade(0);
}

BarIcon::BarIcon(Game& game, UnitType hireable)
    : BarIcon(game.stage, Mtype::unit, unitIconPath(unitData(hireable).id), 1) {
    const UnitData& data = unitData(hireable);
    type = hireable;
    utype = data.id;
    lvl = game.progress.login_obj_get_item_lvl(data.id);
    cost = data.cost;
    limit = game.progress.units_get_limit(type);
    reload_max = data.hireReload();
    addPrice(0.7);
}

BarIcon::BarIcon(Game& game, Spell castable)
    : BarIcon(game.stage, Mtype::spell, "image/spellsIco/" + castable.entry->type + "_1.png", 1) {
    const ItemEntry& entry = *castable.entry;
    spell = castable;
    utype = entry.type;
    lvl = game.progress.login_obj_get_item_lvl(entry.type);
    cost = entry.cast.value_or(0);
    range = entry.valuesAt(lvl).range;
    // By the entry's own lvl, not the player's: lvl 2 gives 200 + 3000 = 3200 ms.
    reload_max = 200 + 1500 * entry.lvl;
    addPrice(0.45);
}

BarIcon::BarIcon(Game& game, objHero& fielded)
    : BarIcon(game.stage, Mtype::hero, unitIconPath(fielded.unit_data.id), kHeroPictureScale) {
    hero = fielded;
}

void BarIcon::addPrice(double plateOpacity) {
    const Point at{0, kPriceDrop};
    price_ = std::to_string(cost);
    addRoundedRect(at, kPricePlate, 5, kBlack.withAlpha(plateOpacity));
    cost_dtxt = &addText(price_, at, fontNumbers, kPriceSize);
}

void BarIcon::startReload() {
    reload = reload_max;
    shade(1);
}

void BarIcon::turn(Millis dt, double silver) {
    // Puts the price back after showLimitReached has replaced it.
    cost_dtxt->setText(price_);
    cost_dtxt->fill = silver < cost ? kTooDear : kWhite;
    if (reload <= 0) return;
    reload = std::max(reload - dt, 0.0);
    // With 500 of 2000 ms left, a quarter stays shaded.
    shade(reload / reload_max);
}

void BarIcon::showLimitReached() {
    cost_dtxt->setText("MAX");
    cost_dtxt->fill = kWhite;
}

void BarIcon::shade(double share) {
    _dis_mc->isVisible = share > 0;
    _dis_mc->yScale = share;
}

void BarIcon::fadeShadeIn() {
    shade(1);
    fadeIn(*_dis_mc, 300);
}

} // namespace dunmarrow
