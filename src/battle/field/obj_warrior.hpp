#pragma once

#include "battle/field/battle_object.hpp"
#include "battle/field/spell_kind.hpp"
#include "battle/field/status_bar.hpp"
#include "rules/game_data.hpp"
#include "rules/perks.hpp"

namespace dunmarrow {

class Shell;

// A timed condition on a combatant.
struct con_obj {
    SpellKind _act = SpellKind::other;
    Millis _ttl = 0;
    double _power = 0;
    Stat _attr = Stat::dmg; // a boost raises this stat
    double _val = 0;        // by this much
};

// What units and buildings share: hit points and mana with their bars, defences, and the conditions that
// spells, hits and auras put on them.
class objWarrior : public BattleObject {
public:
    double _col_r = 10; // the body's radius
    double _h = 0;      // and its height
    double _r = 0;      // reach
    double _s = 0;      // field units walked in a millisecond; slow and curse may take it below 0

    double _hp = 0;
    double _hp_max = 0;
    double _mp = 0;
    double _mp_max = 0;
    double _mp_reg = 0; // in a millisecond
    double _regen = 0;  // hit points in 200 ms
    int _potions = 0;

    double _armor = 0;
    double _dodge = 0;
    double _resist = 0;
    double _thorns = 0; // percent of a unit's blow that is sent back

    Millis _reload = 0;
    double _bspeed = 0;       // of its bullets, in units per 10 ms; 0: its hits land at once
    double _poison_power = 0; // seconds of poison that a hit leaves
    double _vamp = 0;         // percent of the damage dealt that heals it
    double _healing = 0;      // the strength of its healing, in percent
    bool _passive = false;    // a unit that starts no fights; a building that sends no units

    int _ulvl = 5;     // the tier of its type, which sets the bounty
    double _money = 0; // the silver that its fall pays; in a tax collector or a tax box, what it holds
    double _xp = 0;
    double _exp = 1; // multiplies the experience it gains
    int _kills = 0;
    int _deads = 0;

    // How many conditions of each kind are at work.
    int _regenup = 0, _bless = 0, _curse = 0, _frozen = 0, _poison = 0, _rush = 0, _slow = 0, _shield = 0;
    std::vector<con_obj> _cons;

    std::optional<OnDead> _ondead_arr;
    std::string _bart;          // the picture of its bullets,
    std::string _dmg_cast_self; // an effect shown at the attacker,
    std::string _dmg_cast_tar;  // and one at the target; each may be empty

    virtual void addXp(double) {}
    double& stat(Stat stat);
    bool reaches(const objWarrior& other) const { return get_dd(*this, other) < squared(other._col_r + _r); }

    void setHP(double hp) { _hp = hp; }
    bool isHurt() const { return _hp < _hp_max; }
    // False, with nothing changed, at full hit points.
    bool heal(double amount);
    void refreshHP();
    void hideHP() { hpBar_.hide(); }
    void turnHP(Millis dt) { hpBar_.turn(dt); }

    void setMP(double mana);
    void refreshMP();
    void hideMP() { mpBar_.hide(); }
    void turnMP(Millis dt);

    // Healing works at once; every other kind is kept until its time has run out.
    void addCon(const con_obj& con);
    void turnCon(Millis dt);
    void endConditions();
    // Takes over conditions whose changes the stats already hold, as those of a saved battle do.
    void resumeConditions(std::vector<con_obj> cons);

protected:
    objWarrior(Shell& game, Utype utype, Gid gid);

    // An effect animation on the combatant, fading in.
    Sprite& addMark(std::string_view linkId, Point at = {}, double opacity = 1);
    virtual void raiseBody() {}
    virtual void onThaw() {}

    Shell& game_;
    Ref<Node> _bless1_mc; // light behind the body
    Ref<Node> _bless2_mc; // and in front of it

private:
    void removeCon(const con_obj& con);
    int* counterOf(SpellKind kind);
    void applyToStats(const con_obj& con, double sign, bool alone);
    void showMarksOf(SpellKind kind);
    double barWidth() const;

    StatusBar hpBar_;
    StatusBar mpBar_;
    Ref<Node> _freeze_mc;
    Ref<Node> _shield_mc;
};

} // namespace dunmarrow
