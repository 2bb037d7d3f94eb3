/*
 * Sets up a building's strength and body from its catalogue entry, the owner's side and the
 * profile, and later changes how it looks. The body is either a sprite or a still picture, and
 * sprite_ is null for the latter, so the methods that animate test it first. Ruins, repairs and
 * silver deliveries all work on this one object: its hit points choose the repair frame, and
 * goldtowin drives the label.
 */
#include "battle/field/obj_building.hpp"

#include "battle/field/effects.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kArmor = 50;
constexpr double kResist = 75;
constexpr int kNeverPoisoned = -999;
constexpr double kHitPointsPerCastleLevel = 1000;
constexpr Point kMoneyMarkPlace{0, -60};
constexpr double kLabelLift = 12;    // above its picture,
constexpr double kLabelHighest = 70; // but never so far up the field that the screen cuts it off
constexpr double kLabelFontSize = 20;
constexpr Size kLabelPadding{20, 4};

} // namespace

objBuilding::objBuilding(Shell& game, const BuildingEntry& buildingEntry, Gid gid)
    : objWarrior(game, Utype::bld, gid), entry(buildingEntry) {
    _poison = kNeverPoisoned;
    _h = _col_r = entry.colr;
    // Difficulty multiplies the armour of every side but the player's: 50 becomes 100 at
    // difficulty 2.
    _armor = gid == _player_gid ? kArmor : kArmor * game.progress.currentDiff();
    _resist = kResist;
    _passive = entry.passive;
    _ondead_arr = entry.ondead;
    if (const auto& tower = entry.tower) {
        _dmg = tower->dmg;
        _dmg_type = tower->dmgtype;
        _dr = tower->dr;
        _r = tower->range;
        _bspeed = tower->bspeed;
        _bart = "image/bullets/arrow_1.png";
        _dmg_cast_tar = tower->casttar;
        _dmg_cast_self = tower->castself;
    }
    setHitPoints();
    addBody();
}

// At difficulty 2 hardening is 1.5, so an enemy building with 400 becomes 600 and then 900. The
// castle's bonus is added between the two steps and is multiplied once.
void objBuilding::setHitPoints() {
    const double hardening = _gid == _player_gid ? 1 : 0.5 + game_.progress.currentDiff() / 2.0;
    _hp_max = entry.hp * hardening;
    if (entry.type == "castle") _hp_max += kHitPointsPerCastleLevel * game_.progress.login_obj_get_item_lvl("castle");
    _hp_max *= hardening; // it counts twice
    setHP(_hp_max);
}

// The sprite is used only if the idle state exists and its art is found. A castle at level 0
// borrows the picture of level 1.
void objBuilding::addBody() {
    const BuildingState* idle = entry.findState("idle");
    if (idle && game_.game_art.findLink(idle->val)) {
        sprite_ = &addAnimation(game_, *this, {}, idle->val);
        setAni("idle");
        return;
    }
    std::string name = entry.type;
    if (name == "castle")
        name += "_" + std::to_string(std::clamp(game_.progress.login_obj_get_item_lvl("castle"), 1, kMaxBuildingLevel));
    addImage("image/buildings/" + name + ".png", {entry.fx, entry.fy});
}

void objBuilding::setAni(std::string_view state) {
    const BuildingState* found = entry.findState(state);
    if (_dead || !sprite_ || !found) return;
    sprite_->setSequence(found->val);
    sprite_->play();
    // Each state has its own offset, so the position changes along with the sequence.
    sprite_->setPosition({found->fx, found->fy});
}

// A still picture also drops to one hit point, though its look stays the same.
void objBuilding::showAsRuin(std::string_view state) {
    setAni(state);
    setHP(1);
    refreshHP();
    if (!sprite_) return;
    sprite_->pause();
    sprite_->setFrame(1);
}

void objBuilding::collapse() {
    // setAni ignores a dead building, so the mark is lifted while the ruin is shown and then put
    // back.
    _dead = false;
    showAsRuin("building");
    hidemoney();
    _dead = true;
}

bool objBuilding::showRepairProgress() {
    if (!sprite_) return false;
    const int before = sprite_->frame();
    // Frames count from 1. With ten frames, no hit points show frame 1, half show frame 5 and full
    // ones frame 10; the 0.9999 keeps full health from reaching an eleventh.
    const double share = std::clamp(_hp * 0.9999 * sprite_->numFrames() / _hp_max, 0.0, sprite_->numFrames() - 1.0);
    sprite_->setFrame(static_cast<int>(share) + 1);
    return sprite_->frame() != before;
}

void objBuilding::showmoney() {
    if (!moneyMark_) moneyMark_ = &addImage("image/ico_money.png", kMoneyMarkPlace);
    // A mirrored building would flip its child, and the same sign cancels that.
    moneyMark_->xScale = sign(xScale);
    moneyMark_->isVisible = true;
}

void objBuilding::hidemoney() {
    if (moneyMark_) moneyMark_->isVisible = false;
}

void objBuilding::askForSilver(double remaining, double total) {
    goldtowin = remaining;
    goldtowin_max = total;
    if (!gold_dtxt) {
        // For a building at y 100 whose top is at -80, the label would go to -92, but the limit of
        // 70 - 100 moves it down to -30. Later calls reuse the label and change only its numbers.
        Group& label = addGroup({0, std::max(std::min(bounds().top, -_h) - kLabelLift, kLabelHighest - y)});
        label.xScale = sign(xScale);
        plate_ = &label.addRoundedRect({}, {}, 8, kBlack.withAlpha(0.6));
        gold_dtxt = &label.addText("", {}, fontNumbers, kLabelFontSize);
    }
    refreshLabel();
}

// Needs askForSilver first. A delivery that brings the rest to exactly 0 does not fell the
// building yet.
void objBuilding::deliverSilver(double amount) {
    *goldtowin -= amount;
    if (*goldtowin < 0) _dead = true;
    refreshLabel();
}

void objBuilding::refreshLabel() {
    gold_dtxt->setText(
        *goldtowin < 0 ? "100%" : numberText(std::floor(goldtowin_max - *goldtowin)) + "/" + numberText(goldtowin_max));
    // The plate is measured after the new text is set, so it fits the current digits.
    plate_->w = gold_dtxt->width() + kLabelPadding.w;
    plate_->h = gold_dtxt->height() + kLabelPadding.h;
}

} // namespace dunmarrow
