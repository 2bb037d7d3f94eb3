/*
 * Carries out what the player asks of the bar's icons: hiring a unit, casting a spell, looking at
 * a hero, or filling the info panel. The touch gestures come in with an icon and a point; an order
 * is checked first and then acted on in the field. Hires and casts that succeed also raise the
 * counters in level_obj: countHire reads the hires for an achievement, and the tutorial's spell
 * lesson watches the casts. An open tutorial silences the info panel here, so callers need not
 * ask.
 */
#include "battle/hud/orders.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/spells.hpp"
#include "battle/hud/hud.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr Point kCastleGate{40, 40};

// Hires that earn an achievement: the first in one battle, the others in all.
constexpr int kGreatArmy = 300;
constexpr int kDarksToHire = 666;
constexpr int kMagesToHire = 101;
constexpr int kBowsToHire = 101;

} // namespace

// An icon whose hero is null neither moves the camera nor shows anything. A unit icon that is
// still reloading ignores the tap without a word, whereas hireUnit would answer with a text.
void Orders::tryFaceItem(BarIcon& icon) {
    if (icon.mtype == BarIcon::Mtype::hero) {
        if (icon.hero) field_.camera.glideTo(icon.hero->x);
        show_info(icon);
    } else if (canPay(icon.cost) && icon.mtype == BarIcon::Mtype::unit && icon.reload <= 0) {
        hireUnit(icon, Field::kCastlePlace + kCastleGate);
    }
}

// The first check that fails decides what the player reads: with a limit of 5 and 5 units out, the
// answer is the limit, even if silver is short too. A refusal leaves silver, counters and the
// reload untouched.
bool Orders::hireUnit(BarIcon& icon, Point at) {
    const auto refuse = [&](std::string_view reason) {
        field_.effects.addMiniTxt(at, game_.get_txt(reason));
        return false;
    };
    if (get_units_count(field_, _player_gid, icon.type) >= icon.limit) return refuse("unit_limit_full");
    // With the castle down no hire can succeed from any icon, so the unit bar is blocked instead
    // of a text rising at the point.
    if (!field_.castleStands()) {
        hud_.units.block();
        return false;
    }
    // A dragged figure arrives here without passing through tryFaceItem, so price and reload have
    // to be checked here as well.
    if (!field_.player_obj.money_check(icon.cost)) return refuse("need_more_money");
    if (icon.reload > 0) return refuse("reloading");

    field_.player_obj.money_remove(icon.cost);
    field_.addUnitEx(_player_gid, icon.type, at);
    countHire(unitData(icon.type));
    icon.startReload();
    return true;
}

void Orders::countHire(const UnitData& hired) {
    // From the 300th hire of the battle on, each further one calls grant again.
    if (++field_.level_obj.hired >= kGreatArmy) field_.grant(Achievement::ThreeHundred);

    if (hired._holy) {
        // Both kinds must have been hired; a second paladin does not stand in for the mage.
        auto& holy = field_.stats_obj.holyHired;
        holy.insert(hired.type);
        if (holy.contains(UnitType::paladin) && holy.contains(UnitType::mag_blue))
            field_.grant(Achievement::HolyKnight);
    }

    // A mag_black counts twice, towards DarkKnight here and towards Archmage below. The ranger
    // test is reached only by types that are none of the three mages.
    const UnitType type = hired.type;
    if (type == UnitType::dwarrior || type == UnitType::mag_black)
        field_.countTowards(Achievement::DarkKnight, "darks_hired", kDarksToHire);
    if (type == UnitType::mag_blue || type == UnitType::mag_red || type == UnitType::mag_black)
        field_.countTowards(Achievement::Archmage, "mags_hired", kMagesToHire);
    else if (hired.class_ == CLASS_RANGER)
        field_.countTowards(Achievement::Marksman, "bows_hired", kBowsToHire);
}

void Orders::cast(const BarIcon& icon, Point at) {
    if (!canPay(icon.cost)) return;
    // The spell is tried before anything is charged, so one that fails costs nothing and is not
    // counted. The tutorial hears of the failure, because its spell lesson moves from step 1 to
    // step 2 on it.
    if (!castSpell(field_, *icon.spell, at, _player_gid, icon.lvl)) return hud_.tutorial.castFailed();
    sound_spell(field_, *icon.spell);
    ++field_.level_obj.casted;
    field_.player_obj.money_remove(icon.cost);
}

void Orders::startCasting(BarIcon& icon, Point at) {
    hud_.cast_cursor.show(icon, at, field_.camera.zoom());
    show_info(icon);
}

bool Orders::canPay(int price) {
    if (field_.player_obj.money_check(price)) return true;
    game_.show_msg(game_.get_txt("need_more_money"));
    return false;
}

void Orders::show_info(const BarIcon& icon) {
    if (hud_.tutorial.isOpen()) return;
    switch (icon.mtype) {
    case BarIcon::Mtype::unit:
        return game_.info_global_show(UnitInfo{icon.type, get_units_count(field_, _player_gid, icon.type)});
    case BarIcon::Mtype::spell: return game_.info_global_show(SpellInfo{icon.utype});
    case BarIcon::Mtype::hero:
        if (icon.hero) show_info(*icon.hero);
    }
}

void Orders::show_info(const objUnit& unit) {
    if (hud_.tutorial.isOpen()) return;
    game_.info_global_show(RealUnitInfo{._type = unit._type,
                                        ._name = unit._name,
                                        ._lvl = unit._lvl,
                                        ._hero = unit._hero,
                                        ._kills = unit._kills,
                                        ._money = unit._money,
                                        ._dmg = unit._dmg,
                                        ._magic_dmg = unit._magic_dmg,
                                        ._true_dmg = unit._true_dmg,
                                        ._hp_max = unit._hp_max,
                                        ._armor = unit._armor,
                                        ._resist = unit._resist,
                                        ._dodge = unit._dodge,
                                        .count = get_units_count(field_, _player_gid, unit._type)});
}

} // namespace dunmarrow
