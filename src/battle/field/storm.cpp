/*
 * Runs the battle's thundercloud. cast() prolongs the present storm of the same side or replaces
 * one of another side; turn() then counts down its life, moves it and strikes whenever its reload
 * has run out. The field's `storm_mc` marks the present storm, and disperse() clears it.
 */
#include "battle/field/storm.hpp"

#include "battle/field/combat.hpp"
#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {
constexpr Point kCloudPlace{0, -150};
constexpr double kShadowRadius = 1.5; // times the range
constexpr double kShadowSqueeze = 0.4;
constexpr Color kShadowColor = kBlack.withAlpha(0.15);
constexpr Millis kFadeIn = 400;
constexpr Millis kFadeOut = 1000;
constexpr Millis kFirstStrike = 100;
constexpr Millis kStrikePeriod = 800;
constexpr double kDriftPerFrame = 10;
} // namespace

void Storm::cast(Field& field, Point at, Gid gid, const SpellValues& values) {
    Storm* present = field.storm_mc.get();
    if (present && present->_gid == gid) {
        // The times add up: 3 seconds left and a new cast of 5 make 8. Power and range stay those
        // of the first cast.
        present->timer_ += values.seconds * 1000;
        present->driftsTo_ = at;
        return;
    }
    // Must come before the new storm is stored, since dispersing clears `storm_mc`.
    if (present) present->disperse(field);
    field.storm_mc = field.game_mc.add<Storm>(field.game, gid, values);
    field.storm_mc->setPosition(at);
}

Storm::Storm(Shell& game, Gid gid, const SpellValues& values)
    : Group(game.stage), _gid(gid), power_(values.power), range_(values.range), timer_(values.seconds * 1000),
      _reload(kFirstStrike) {
    // Added before the cloud, so that the shadow lies under it.
    addCircle({}, kShadowRadius * range_, kShadowColor).yScale = kShadowSqueeze;
    addAnimation(game, *this, kCloudPlace, "storm_cloud");
    alpha = 0;
    tween({.time = kFadeIn, .alpha = 1});
}

void Storm::turn(Field& field, Millis dt) {
    timer_ -= dt;
    if (timer_ < 0) return disperse(field);
    if (driftsTo_) drift();
    if (_reload < 0)
        strike(field);
    else
        _reload -= dt;
}

void Storm::drift() {
    // Within one step of the goal it settles exactly on it, which keeps it from overshooting back
    // and forth.
    if (get_dd(position(), *driftsTo_) < squared(kDriftPerFrame))
        setPosition(*std::exchange(driftsTo_, std::nullopt));
    else
        setPosition(position() + polar(bearing(position(), *driftsTo_), kDriftPerFrame));
}

void Storm::strike(Field& field) {
    // Added and not assigned, so that the overrun is kept: from -10 the next wait is 790.
    _reload += kStrikePeriod;
    // Doubling the squared range makes the reach about 1.41 times the range: 141 for a range of
    // 100, just inside the shadow's half width of 150.
    for (objUnit* unit : getNearestUnits(field, {position(), _gid, false, 2 * squared(range_), 1})) {
        field.effects.addDoubleLightning(position() + kCloudPlace, unit->position());
        damageUnit(field, *unit, power_, DAMAGE_TYPE_MAGIC, nullptr);
    }
}

void Storm::disperse(Field& field) {
    // The cloud goes on fading after the field has let go of it, so a new storm can already stand
    // beside it.
    fadeOutAndRemove(kFadeOut);
    field.storm_mc = nullptr;
}

} // namespace dunmarrow
