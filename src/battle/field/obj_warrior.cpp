/*
 * Keeps a combatant's hit points and mana, draws them as bars, and gives out its stats by key. The
 * numbers and their bars are separate: heal changes the hit points and redraws at once, while
 * setMP and the regrowth in turnMP change only numbers and leave the drawing to refreshMP. Code
 * that alters hit points or the poison and slow counters directly has to call refreshHP
 * afterwards, or the bar keeps its old length and colour.
 */
#include "battle/field/obj_warrior.hpp"

#include "battle/field/effects.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {
constexpr double kBarMargin = 20;   // a bar is this much wider than the body's radius
constexpr double kHpBarLift = 10;   // above the head
constexpr double kMpBarHeight = 54; // above the feet
// One point in 180 ms, so an empty pool of 90 is full again after 16.2 seconds.
constexpr double kManaPerMs = 1.0 / 180;
constexpr Millis kMarkFadeIn = 500;

constexpr Color kHealthyColor{0.90, 0.16, 0.13};
constexpr Color kPoisonedColor{0.35, 0.85, 0.15};
constexpr Color kSlowedColor{0.35, 0.65, 1};
constexpr Color kManaColor{0.20, 0.40, 1};
} // namespace

objWarrior::objWarrior(Shell& game, Utype utype, Gid gid) : BattleObject(game.stage, utype, gid), game_(game) {}

// Returns a reference, so the caller changes the field itself. Damage breaks out of the switch to
// the last line, which also gives a value outside the list something to return.
double& objWarrior::stat(Stat stat) {
    switch (stat) {
    case Stat::s: return _s;
    case Stat::exp: return _exp;
    case Stat::regen: return _regen;
    case Stat::armor: return _armor;
    case Stat::resist: return _resist;
    case Stat::dodge: return _dodge;
    case Stat::magic_dmg: return _magic_dmg;
    case Stat::true_dmg: return _true_dmg;
    case Stat::finisher: return _finisher;
    case Stat::healing: return _healing;
    case Stat::destroyer: return _destroyer;
    case Stat::dmg: break;
    }
    return _dmg;
}

bool objWarrior::heal(double amount) {
    if (!isHurt()) return false;
    _hp = std::min(_hp + amount, _hp_max);
    refreshHP();
    return true;
}

void objWarrior::refreshHP() {
    // Poison hides slowness when both are at work.
    const Color color = _poison > 0 ? kPoisonedColor : _slow > 0 ? kSlowedColor : kHealthyColor;
    hpBar_.show(*this, {0, -_h - kHpBarLift}, barWidth(), _hp / _hp_max, color);
}

void objWarrior::setMP(double mana) {
    _mp = _mp_max = mana;
    _mp_reg = kManaPerMs;
}

void objWarrior::refreshMP() {
    // The test also keeps a combatant without mana from dividing by zero.
    if (_mp_max > 0) mpBar_.show(*this, {0, -kMpBarHeight}, barWidth(), _mp / _mp_max, kManaColor);
}

void objWarrior::turnMP(Millis dt) {
    if (_mp < _mp_max) _mp = std::min(_mp + _mp_reg * dt, _mp_max);
    mpBar_.turn(dt);
}

Sprite& objWarrior::addMark(std::string_view linkId, Point at, double opacity) {
    Sprite& mark = addAnimation(game_, *this, at, linkId);
    // Starts unseen, so that the tween has something to fade in from.
    mark.alpha = 0;
    mark.tween({.time = kMarkFadeIn, .alpha = opacity});
    return mark;
}

double objWarrior::barWidth() const {
    return _col_r + kBarMargin;
}

} // namespace dunmarrow
