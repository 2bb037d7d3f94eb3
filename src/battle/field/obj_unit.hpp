#pragma once

#include "battle/field/obj_warrior.hpp"
#include "battle/field/pose.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {

class objBuilding;

// A place to walk to: a fixed point, or wherever an object is at the moment.
class Waypoint {
public:
    Waypoint(Point point) : point_(point) {}
    Waypoint(BattleObject& object) : object_(object), follows_(true) {}

    bool vanished() const { return follows_ && !object_; }
    const BattleObject* object() const { return object_.get(); }
    Point position() const { return object_ ? object_->position() : point_; }

private:
    Point point_;
    Ref<BattleObject> object_;
    bool follows_ = false;
};

// The place that a guard keeps to. It attacks what comes within the radius.
struct HomePost {
    Point at;
    double r = 0;
};

struct Aura {
    Stat id;
    double val;
};

// A fighting unit or an animal: its stats, scaled for its side, its animation for each act and facing, and
// its levels. It needs no field, so it can also be shown by itself; what it does in a battle is in
// unit_behaviour.hpp.
class objUnit : public objWarrior {
public:
    // The level is the battle's, and strengthens every side but the player's.
    objUnit(Shell& game, UnitType type, Gid gid, int lvl, Utype utype = Utype::unit);

    const UnitType _type;
    const UnitData& unit_data;

    Act _act = Act::none;
    Side _dir = Side::n;
    bool _shooted = false;        // the current attack has dealt its hit
    bool _holded = false;         // by the player's finger
    bool spriteIsPlaying = false; // as the battle was paused
    std::vector<Waypoint> _path;
    Point _nd; // its own offset from every waypoint, so that units do not walk in single file
    Ref<objWarrior> _tar;
    std::optional<HomePost> _base_p;
    Point landing;           // of a flying unit
    Ref<objBuilding> taxing; // the building that a tax collector is inside

    double _aoe = 0;   // the cone that one blow strikes, in radians
    int _dframe = 100; // the attack animation's frame on which the hit lands; past its end, as it ends
    double _repair = 0;
    std::vector<Spell> _spells;
    bool _dmg_cast_ani = false; // has just cast, which its next attack animation shows
    std::vector<Aura> _auras;
    Millis _auras_reload = AURA_TIMER;

    int _lvl = 1;
    double _xp_max = 0;
    std::string _name;
    bool _hero = false;
    bool _my_hero = false; // a hero of the player's profile
    bool _raged = false;
    bool _stealth_bol = false;

    bool _decay = false; // a body that is fading away
    Ref<objUnit> _soul;  // of a dead hero: an animal that haunts the body,
    Ref<objUnit> _body;  // and its way back
    double _d = 0;       // how far an animal may still stroll

    Sprite& getBody() const { return *_sprite_mc; }
    bool spritePlaying() const { return _sprite_mc->isPlaying(); }
    // The sequence last set, by its act and its drawn side.
    const std::string& saved_ani_set() const { return saved_ani_set_; }

    void setAct(Act act);
    void setDir(Point direction);
    void setDirByPath();
    // Starts the animation for the act and the facing. Only an attack starts again when it is already shown.
    void refresSet();
    // Plays the death, and marks the unit dead.
    void die();
    // A body fades away and is removed.
    void decay();
    // A body stands up again, and walks on.
    void revive(double hp);
    void fadeIn(Millis time, Easing easing = Easing::linear);

    // Starts an attack, or shows that the unit still reloads and returns false.
    bool attemptAttack(objWarrior& target);
    void unitGo(Point point);
    void attackTar(BattleObject& target);
    // A spell that the game data lacks is left out.
    void learnSpell(std::string_view id);

    void addXp(double amount) override { _xp += amount * xpBoost_ * _exp; }
    virtual void levelup();
    // Shows the star of a player's unit that has earned one.
    void starup();
    void removeStar();

    void applyRage();
    void showRage();
    void removeRageGlow();
    // Lies in ambush where it stands, until it is hit.
    void hide();

protected:
    // The gains that units and heroes share.
    void growStronger(double hitPoints, bool unarmoured);
    void becomeVeteran();
    Image& dropStar(std::string_view path, double height);
    void raiseBody() override;

    Ref<Node> _bless3_mc; // a hero's light, behind
    Ref<Node> _bless4_mc; // and in front
    Ref<Node> _bless5_mc; // a hero's star

private:
    void copyCatalogueStats();
    void equipForPlayer();
    void scaleForEnemy(int lvl);
    void setSS();
    void showAnimation(Act act);
    bool setSequenceFor(Act act);
    void playDeathSound();
    void removeMarks();
    void onThaw() override { refresSet(); }

    Sprite* _sprite_mc = nullptr;
    Ref<Node> _bless6_mc; // the star of a veteran
    double xpBoost_ = 1;
    bool hasSuperAttack_ = false;
    std::pair<Act, Side> old_ani_set{Act::none, Side::n};
    std::string saved_ani_set_;
};

// A unit with a hero's bonuses, marks and levels.
class objHero : public objUnit {
public:
    objHero(Shell& game, UnitType type, Gid gid, int lvl);

    void levelup() override;
    // The light around a hero of the player's side.
    void addBless();

private:
    void heroup();
};

} // namespace dunmarrow
