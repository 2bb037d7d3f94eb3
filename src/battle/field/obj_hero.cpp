/*
 * Turns an ordinary unit into a hero once the base constructor has settled its stats, and gives it
 * its own rules for levels. The bonuses depend on the armour type, and growth goes through the
 * steps shared with units.
 */
#include "battle/field/obj_unit.hpp"

namespace dunmarrow {

namespace {

constexpr double kXpPerSquaredLevel = 150;
constexpr int kVeteranEvery = 5; // levels
constexpr double kStarLift = 14;
constexpr double kLightOpacity = 0.8;

bool wearsNoArmour(const UnitData& data) {
    return data.armor_type == "armor_no" || data.armor_type == "armor_mage";
}

} // namespace

objHero::objHero(Shell& game, UnitType type, Gid gid, int lvl) : objUnit(game, type, gid, lvl) {
    heroup();
}

void objHero::heroup() {
    _hero = true;
    _r = unit_data.r + 5;
    _regen *= 2;
    _healing += 50;
    _repair *= 5;
    // Half as much again, cut to one decimal: 25.5 gives 38.2.
    _mp_max = std::floor(_mp_max * 15) / 10;
    if (wearsNoArmour(unit_data)) {
        _dmg += 10;
    } else if (unit_data.armor_type == "armor_meele") {
        _armor += 10;
        _resist += 10;
    } else if (unit_data.armor_type == "armor_ranger") {
        _dmg += 5;
        _armor += 5;
        _resist += 5;
    }
    _bless5_mc = dropStar("image/icos/star_big.png", _h + kStarLift);
}

void objHero::levelup() {
    // This raises _lvl first, so reaching level 3 sets the next goal to 9 * 150 = 1350.
    growStronger(2, wearsNoArmour(unit_data));
    _xp_max = squared(_lvl) * kXpPerSquaredLevel;
    if (_mp_max > 0) _mp_max += 5;
    if (_lvl % kVeteranEvery == 0) becomeVeteran();
    setHP(_hp_max);
    refreshHP();
}

void objHero::addBless() {
    _bless3_mc = addMark("magic_shieldOfLight_target_back", {}, kLightOpacity);
    // Raising the body between the two marks puts it over the back light and under the front one.
    raiseBody();
    _bless4_mc = addMark("magic_shieldOfLight_target_front", {}, kLightOpacity);
}

} // namespace dunmarrow
