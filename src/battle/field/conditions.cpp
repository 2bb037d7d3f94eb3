// The timed conditions of a combatant: what each does to the stats, and the marks that show it.

#include "battle/field/obj_warrior.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kSlowSpeed = 0.02;
constexpr double kRushSpeed = 0.04;
constexpr double kCurseSpeed = 0.01;
constexpr double kCurseDamage = 15;
constexpr double kBlessDamage = 10;
constexpr double kBlessDefence = 20;
constexpr double kShieldThorns = 50;
constexpr Point kShieldPlace{0, -20};
constexpr Millis kMarkFadeOut = 300;

// The reference is dropped at once while the node goes on fading, so a new mark of the same kind
// can be put up during the fade.
void fadeOut(Ref<Node>& mark) {
    if (mark) mark->fadeOutAndRemove(kMarkFadeOut);
    mark = nullptr;
}

bool isPoison(SpellKind kind) {
    return kind == SpellKind::plague || kind == SpellKind::poison;
}

} // namespace

// Healing acts at once and is never stored. It cures poison by clearing the count alone: the
// poison entries stay in _cons until their time runs out, and removeCon allows for that.
void objWarrior::addCon(const con_obj& con) {
    if (isHealing(con._act)) {
        if (_poison > 0) {
            _poison = 0;
            refreshHP();
        }
        heal(con._power);
        return;
    }
    _cons.push_back(con);
    int* counter = counterOf(con._act);
    // A kind without a counter is never first. Its effect on the stats must then be one that adds
    // up, or it would have none.
    const bool first = counter && ++*counter == 1;
    applyToStats(con, +1, first);
    // Freeze is shown again even when it is not the first, because the end of any one freeze fades
    // the mark; showMarksOf adds none while one still stands.
    if (first || con._act == SpellKind::freeze) showMarksOf(con._act);
    if (isPoison(con._act)) refreshHP();
}

void objWarrior::removeCon(const con_obj& con) {
    int* counter = counterOf(con._act);
    const bool last = counter && *counter > 0 && --*counter == 0; // healing may have cured a poison already
    applyToStats(con, -1, last);
    if (isPoison(con._act)) refreshHP();
    if (con._act == SpellKind::freeze) fadeOut(_freeze_mc);
    if (!last) return;
    // The unit thaws only when the last freeze has ended, though the mark may have gone earlier.
    if (con._act == SpellKind::freeze) onThaw();
    if (con._act == SpellKind::shield) fadeOut(_shield_mc);
    if (con._act == SpellKind::bless) {
        fadeOut(_bless1_mc);
        fadeOut(_bless2_mc);
    }
}

void objWarrior::turnCon(Millis dt) {
    // From the back, so that an erased entry moves only those already handled. A condition whose
    // time is exactly 0 lasts until the next turn.
    for (std::size_t i = _cons.size(); i-- > 0;) {
        _cons[i]._ttl -= dt;
        if (_cons[i]._ttl >= 0) continue;
        // The stats are put back before the entry is erased, since removeCon reads it by
        // reference.
        removeCon(_cons[i]);
        _cons.erase(_cons.begin() + static_cast<long>(i));
    }
}

void objWarrior::endConditions() {
    // An endless step takes every finite time below 0, so the conditions end the usual way and
    // give back what they changed.
    turnCon(std::numeric_limits<Millis>::infinity());
}

// The stats are left alone, because the saved ones already hold the effects; applying them again
// would count them twice. Only the counters and marks are rebuilt, so the counters must start at
// 0. With two poison entries but a saved count of 0, the poison was healed, and the smaller number
// keeps it so.
void objWarrior::resumeConditions(std::vector<con_obj> cons) {
    const int uncured = std::exchange(_poison, 0);
    _cons = std::move(cons);
    for (const con_obj& con : _cons)
        if (int* counter = counterOf(con._act); counter && ++*counter == 1) showMarksOf(con._act);
    _poison = std::min(_poison, uncured);
}

// Kinds that share a counter also share their single effect: a curse on top of an scurse takes
// nothing more, and the effect lasts until both are over.
int* objWarrior::counterOf(SpellKind kind) {
    switch (kind) {
    case SpellKind::regen: return &_regenup;
    case SpellKind::freeze: return &_frozen;
    case SpellKind::plague:
    case SpellKind::poison: return &_poison;
    case SpellKind::slow: return &_slow;
    case SpellKind::rush: return &_rush;
    case SpellKind::curse:
    case SpellKind::scurse: return &_curse;
    case SpellKind::bless: return &_bless;
    case SpellKind::shield: return &_shield;
    default: return nullptr;
    }
}

// The sign is +1 as the condition begins and -1 as it ends. Some kinds add up; the others act only when they
// are alone: the first to begin and the last to end.
void objWarrior::applyToStats(const con_obj& con, double sign, bool alone) {
    // With two slows, the first takes 0.02 from the speed, the second nothing; the first to end
    // gives nothing back and the last returns the 0.02.
    const double once = alone ? sign : 0;
    switch (con._act) {
    case SpellKind::boost: stat(con._attr) += sign * con._val; break;
    case SpellKind::rush: _s += sign * kRushSpeed; break;
    case SpellKind::mass_resist: _resist += sign * con._power; break;
    case SpellKind::slow: _s -= once * kSlowSpeed; break;
    case SpellKind::shield: _thorns += once * kShieldThorns; break;
    case SpellKind::curse:
    case SpellKind::scurse:
        _dmg -= once * kCurseDamage;
        _s -= once * kCurseSpeed;
        break;
    case SpellKind::bless:
        _dmg += once * kBlessDamage;
        for (double* defence : {&_armor, &_dodge, &_resist})
            *defence += once * kBlessDefence;
        break;
    default: break;
    }
}

void objWarrior::showMarksOf(SpellKind kind) {
    if (kind == SpellKind::freeze && !_freeze_mc) {
        _freeze_mc = addMark(game_.random.uniform() < 0.5 ? "ice_1" : "ice_2");
    } else if (kind == SpellKind::bless) {
        _bless1_mc = addMark("magic_shieldOfLight_target_back");
        // Raised between the two marks, so that one lies behind the body and the other in front.
        raiseBody();
        _bless2_mc = addMark("magic_shieldOfLight_target_front");
    } else if (kind == SpellKind::shield) {
        _shield_mc = addMark("shield", kShieldPlace);
        _shield_mc->xScale = xScale;
        _shield_mc->yScale = yScale;
    }
}

} // namespace dunmarrow
