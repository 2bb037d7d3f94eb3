/*
 * Flies bullets from a shooter toward the place where the target stood at the shot. turn tests the
 * path of one frame against foes, then buildings, before it moves the bullet, so a fast one does
 * not jump over a target. A hit may leap on along a chain; a bullet that has used up its range
 * falls, slowing and weakening, until it is marked dead. Height is only drawn, while hits are
 * tested from the ground point.
 */
#include "battle/field/bullet.hpp"

#include "battle/field/combat.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "kit/shell.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <numbers>

namespace dunmarrow {

namespace {

constexpr Millis kSpeedPeriod = 10;
constexpr double kFlightHeight = 26;
constexpr double kTowerLoft = 64;
constexpr double kHitBelowFeet = 10;

// In each frame of the fall.
constexpr double kFallDrag = 0.94;
constexpr double kFallDrop = 2;
constexpr double kFallDamage = 0.95;

constexpr double kChainRadius = 75;
constexpr double kChainDamage = 0.9; // of the hit before
constexpr int kTrailFrames = 2;
constexpr Color kShadowColor = kBlack.withAlpha(0.5);
constexpr Color kTrailColor = kWhite.withAlpha(0.6);

} // namespace

// A tower's bullet starts 64 higher and sinks evenly, to lose that loft by the time it reaches the
// aim: at speed 8 over a distance of 320 it loses 1.6 a period for 40 periods. The distance counts
// as at least one period's flight, so a very near aim gives no huge rate.
bullet_obj::bullet_obj(Stage& stage, objWarrior& shooter, Point aim)
    : BattleObject(stage, Utype::bullet, shooter._gid), _source(shooter), speed_(shooter._bspeed),
      velocity_(polar(bearing(shooter.position(), aim), speed_)), range_(shooter._r), tty(kFlightHeight),
      loft_(shooter._utype == Utype::bld ? kTowerLoft : 0),
      descent_(loft_ * speed_ / std::max(distance(shooter.position(), aim), speed_)) {
    Weapon::operator=(shooter);
    setPosition(shooter.position());
    if (!shooter._bart.empty()) body_ = &addImage(shooter._bart);
    refresh(velocity_);
}

BattleObject& bullet_obj::culprit() {
    if (_source && !_source->_dead) return *_source;
    return *this;
}

void bullet_obj::turn(Field& field, Millis dt) {
    if (_dead) return;
    const double periods = dt / kSpeedPeriod;
    const Point step = velocity_ * periods;
    const Point to = position() + step;
    hitFirstOf(field, field.units.foesOf(_gid), to);
    if (!_dead) hitFirstOf(field, field.objs, to);
    const double heightBefore = drawnHeight();
    loft_ = std::max(loft_ - descent_ * periods, 0.0);
    drawTrails(field, to, heightBefore);
    // Only now, since the hit tests and the trails start from the old position.
    setPosition(to);

    if (range_ < 0)
        fall();
    else
        range_ -= speed_ * periods;
    // The height lost is added to the step, so the image points along the drawn path, not the path
    // on the ground.
    refresh({velocity_.x * periods, step.y + heightBefore - drawnHeight()});
}

// A target is an upright segment, so one that stands to either side of the whole step is passed over unasked.
template <class List>
void bullet_obj::hitFirstOf(Field& field, const List& targets, Point to) {
    const double middle = (x + to.x) / 2;
    // A step from 100 to 140 asks only targets with x from 99 to 141.
    const double halfStep = std::abs(to.x - x) / 2 + 1;
    for (objWarrior* target : targets) {
        if (std::abs(target->x - middle) > halfStep || target->_dead || target->_gid == _gid) continue;
        if (!InterLineLineXY(position(), to, {target->x, target->y + kHitBelowFeet},
                             {target->x, target->y - target->_h}))
            continue;
        hit(field, *target);
        if (_dead) return;
    }
}

// It flies on when the target dodges or resists.
void bullet_obj::hit(Field& field, objWarrior& target) {
    field.playSound(
        fmt::format("unit_hit_{}_{}", static_cast<int>(_dmg_type), target._utype == Utype::bld ? "bld" : "unit"));
    if (!strikeUnit(field, target, *this)) return;
    if (_chain > 1) chainFrom(field, target);
    _dead = true;
}

void bullet_obj::chainFrom(Field& field, const objWarrior& first) {
    const Units near = getNearestUnits(field, {first.position(), _gid, false, squared(kChainRadius), 1.0 * _chain});
    if (near.size() <= 1) return;
    double damage = _dmg;
    double widening = 0;
    for (objUnit* unit : near) {
        widening += 0.5;
        if (unit == &first) continue;
        // From a hit of 100 the next units take 90, then 81.
        damage *= kChainDamage;
        damageUnit(field, *unit, damage, _dmg_type, this);
        field.effects.addLightning(first.position(), unit->position(), 1 + widening, 4);
        field.effects.addLightning(first.position(), unit->position(), 2 + widening, 3);
    }
}

void bullet_obj::drawTrails(Field& field, Point to, double heightBefore) const {
    const Point tail{x, y - heightBefore}, head{to.x, to.y - drawnHeight()};
    field.effects.addTimedLine(position(), to, 2, kTrailFrames, kShadowColor);
    if (_chain > 1)
        field.effects.addLightning(tail, head, 2, 4);
    else
        field.effects.addTimedLine(tail, head, 1, kTrailFrames, kTrailColor);
}

void bullet_obj::fall() {
    // Runs once a frame, whatever dt is: tty goes from 26 to 0 in 13 frames and the 14th ends the
    // flight, with about half of the damage left.
    velocity_ = velocity_ * kFallDrag;
    if (tty <= 0) {
        _dead = true;
        return;
    }
    tty -= kFallDrop;
    _dmg *= kFallDamage;
}

void bullet_obj::refresh(Point movement) {
    if (!body_) return;
    body_->y = -drawnHeight();
    body_->rotation = bearing({}, movement) * 180 / std::numbers::pi;
}

void shoot(Field& field, objWarrior& shooter, const objWarrior& target) {
    field.bullets.push_back(&field.game_mc.add<bullet_obj>(shooter, target.position()));
    // The bullet copied the weapon when it was made, so this roll is for the next shot.
    shooter.rollCrit(field.game.random);
}

bool InterLineLineXY(Point a, Point b, Point c, Point d) {
    // Shared ends do not count as a crossing, and a equal to b would make the length below zero.
    if (a == b || c == d || a == c || a == d || b == c || b == d) return false;
    // With a at the origin and b on the positive x axis.
    const double length = distance(a, b);
    const Point axis = (b - a) / length;
    const auto turned = [&](Point p) {
        p = p - a;
        return Point{p.x * axis.x + p.y * axis.y, p.y * axis.x - p.x * axis.y};
    };
    c = turned(c);
    d = turned(d);
    // Ends on the same side mean no crossing; past this the two y differ, so the division has no
    // zero below it. With c turned to (4, 2) and d to (8, -2), the crossing is at 6.
    if ((c.y < 0) == (d.y < 0)) return false;
    const double crossing = d.x + (c.x - d.x) * d.y / (d.y - c.y);
    return crossing >= 0 && crossing <= length;
}

} // namespace dunmarrow
