/*
 * Clears the field of what has died, in four passes over the lists of units, buildings, bullets
 * and animals. Other code only sets _dead; for units and animals a pass also waits until the
 * sprite has stopped playing. The helpers then settle the death against the shared Field, while
 * the fallen is still there to give its side, position and bounty. Units and animals go to
 * deads_mc as bodies, where clearDeads limits their number.
 */
#include "battle/field/dead_sweep.hpp"

#include "battle/field/bullet.hpp"
#include "battle/field/field.hpp"
#include "battle/field/taxes.hpp"
#include "kit/shell.hpp"

#include <numbers>

namespace dunmarrow {

namespace {

constexpr int kCircleCount = 6;
constexpr double kCircleRadius = 100;
constexpr Color kCircleColor{1, 0, 0, 0.6};
constexpr double kCircleLineWidth = 6;
constexpr int kCircleFrames = 16;

constexpr double kWarlordSilver = 10000;
constexpr double kShowyBounty = 100;

constexpr std::size_t kBodiesKept = 10;
constexpr std::size_t kBodiesKeptHigh = 40;
constexpr double kBodyAlpha = 0.55;
constexpr Millis kBodyFade = 1500;
constexpr Millis kSoulFadeIn = 300;

// The corners lie 60 degrees apart on a circle of radius 100. Each is joined to the next but one,
// 1 to 3, 2 to 4 and so on, which draws two crossed triangles. Corners 7 and 8 fall on 1 and 2
// again, so k + 2 needs no wrapping.
void summonCircle(Field& field, const objWarrior& fallen, UnitType type) {
    const auto corner = [&](int k) {
        return fallen.position() + polar(2 * std::numbers::pi * k / kCircleCount, kCircleRadius);
    };
    for (int k = 1; k <= kCircleCount; ++k) {
        field.effects.addTimedLine(corner(k), corner(k + 2), kCircleLineWidth, kCircleFrames, kCircleColor);
        objUnit& unit = field.addUnitEx(fallen._gid, type, corner(k));
        unit._nd = field.randomOffset();
    }
    showWitherCast(field.effects, fallen.position());
}

void summonHeirs(Field& field, objWarrior& fallen) {
    if (!fallen._ondead_arr) return;
    const auto [action, type] = *fallen._ondead_arr;
    if (action == OnDead::Action::summonmass) {
        summonCircle(field, fallen, type);
        // The ring comes once: with the order gone, a boss that is revived and dies again summons
        // nobody. The other orders are left in place.
        fallen._ondead_arr.reset();
        return;
    }
    objUnit& heir = field.addUnitEx(fallen._gid, type, fallen.position());
    if (action == OnDead::Action::summonsuper) heir.applyRage();
}

void payBounty(Field& field, const objWarrior& fallen) {
    if (fallen._gid == _player_gid) return;
    field.player_obj.money_add(fallen._money);
    field.level_obj.silver_kills += fallen._money;
    if (field.level_obj.silver_kills >= kWarlordSilver) field.grant(Achievement::Warlord);
    // A bounty of exactly 100 is paid without the picture.
    if (fallen._money > kShowyBounty) field.effects.addGfx(fallen.position() + kOverhead, "money");
}

void countDeath(Field& field, const objUnit& unit) {
    if (unit._gid == _player_gid) {
        ++field.level_obj.lost;
        field.stats_obj.lost_list.push_back(unit._type);
        return;
    }
    ++field.level_obj.kills;
    field.stats_obj.kills_list.push_back(unit._type);
    field.grant(Achievement::FirstBlood);
    if (unit._type == UnitType::trol) field.grant(Achievement::WhiteKnight);
}

void mournHero(Field& field, objHero& hero) {
    if (hero._gid == _player_gid && field.game.options.options_high) {
        // The soul joins field.animals, not the units. Hero and soul then refer to each other.
        objUnit& soul = field.addAnimal(UnitType::magic_camouflage, hero.position());
        soul.fadeIn(kSoulFadeIn);
        soul._body = hero;
        hero._soul = soul;
    }
    if (hero._my_hero) field.heroFell.emit(hero);
}

// Makes room for one more body. Heroes stay, to be revived.
void clearDeads(Field& field) {
    // Counts the bodies before the new one is added: at a limit of 10 the layer still grows to 11,
    // and the next death sets the oldest free body decaying. Heroes and bodies already decaying
    // count towards the limit but are passed over.
    if (field.deads_mc.numChildren() <= (field.game.options.options_high ? kBodiesKeptHigh : kBodiesKept)) return;
    for (const auto& child : field.deads_mc.children())
        if (auto& body = static_cast<objUnit&>(*child); !body._decay && !body._hero) return body.decay();
}

void layToRest(Field& field, objUnit& body) {
    body.tween({.time = kBodyFade, .alpha = kBodyAlpha});
    body.getBody().filter = Filter::greyScale;
    body.endConditions();
    body.hideHP();
    body.hideMP();
    body.removeStar();
    // Room is made before the insert, so that the new body cannot be the one picked to decay.
    clearDeads(field);
    field.deads_mc.insert(body);
}

bool isReady(const objUnit& unit) {
    return unit._dead && !unit.spritePlaying();
}

// From the last to the first, so that neither a removal nor a summons disturbs the walk.
void sweepUnits(Field& field) {
    for (std::size_t i = field.units.size(); i-- > 0;) {
        objUnit& unit = *field.units[i];
        if (!isReady(unit)) continue;
        stopTaxing(unit);
        summonHeirs(field, unit);
        payBounty(field, unit);
        countDeath(field, unit);
        if (unit._hero) mournHero(field, static_cast<objHero&>(unit));
        layToRest(field, unit);
        field.units.remove(unit);
    }
}

void sweepBuildings(Field& field) {
    for (std::size_t i = field.objs.size(); i-- > 0;) {
        objBuilding& building = *field.objs[i];
        if (!building._dead) continue;
        summonHeirs(field, building);
        if (building._ondeadmsg) field.advisorSpoke.emit(*building._ondeadmsg);
        payBounty(field, building);
        field.effects.addGfx(building.position(), "build_crash_small");
        if (building._gid != _player_gid) ++field.level_obj.destroyed;
        // Off the list before it falls, so that takesPart is already false for the ruin.
        std::erase(field.objs, &building);
        if (building.isHouse()) return building.collapse(); // any others fall in the next frame
        building.removeSelf();
    }
}

void sweepBullets(Field& field) {
    std::erase_if(field.bullets, [](bullet_obj* bullet) {
        if (bullet->_dead) bullet->removeSelf();
        return bullet->_dead;
    });
}

void sweepAnimals(Field& field) {
    for (std::size_t i = field.animals.size(); i-- > 0;) {
        objUnit& animal = *field.animals[i];
        if (!isReady(animal)) continue;
        // An animal pays its bounty but is not counted among the kills.
        payBounty(field, animal);
        layToRest(field, animal);
        std::erase(field.animals, &animal);
    }
}

} // namespace

// Heirs of a building join the units after their pass, so they are first looked at in the next
// sweep.
void sweepDead(Field& field) {
    sweepUnits(field);
    sweepBuildings(field);
    sweepBullets(field);
    sweepAnimals(field);
}

} // namespace dunmarrow
