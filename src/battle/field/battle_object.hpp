#pragma once

#include "engine/group.hpp"
#include "kit/geometry.hpp"
#include "rules/constants.hpp"

namespace dunmarrow {

class Random;

enum class Utype { unit, bld, animal, bullet };

// What a blow does. A bullet carries a copy of its shooter's.
struct Weapon {
    double _dmg = 0; // a curse may take it below 0
    DamageType _dmg_type = DAMAGE_TYPE_PHYSIC;
    double _dr = 0; // splash radius
    int _chain = 1; // units that one bullet strikes in turn

    // In percent.
    double _magic_dmg = 0; // extra shares of the damage
    double _true_dmg = 0;
    double _finisher = 0;  // a bonus on the main hit
    double _destroyer = 0; // the damage to buildings; counts only above 100
    double _dmg_crit_v = 150;

    double _dmg_crit_c = 0;     // the chance of a critical hit
    bool _dmg_crit_ani = false; // the next hit is one: rolled ahead, so that its animation can show it

    void rollCrit(Random& random);
};

// Whatever can hurt or be hurt on the field: a unit, a building, an animal or a bullet. Its position is its
// foot point. One of the field's layers owns it.
class BattleObject : public Group, public Weapon {
public:
    const Utype _utype;
    const Gid _gid;
    bool _dead = false; // it stays in its list until the dead sweep takes it

protected:
    BattleObject(Stage& stage, Utype utype, Gid gid) : Group(stage), _utype(utype), _gid(gid) {}
};

constexpr double squared(double value) {
    return value * value;
}

inline double get_dd(const Node& a, const Node& b) {
    return get_dd(a.position(), b.position());
}

inline Point polar(double radians, double length) {
    return {std::cos(radians) * length, std::sin(radians) * length};
}

// The angle of the way from one point to another, in radians; 0 when they coincide.
inline double bearing(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The place of a thing in the drawing order: the lower on the screen, and then the farther right, the later.
inline double depthOf(const Node& node) {
    return node.y * 100000 + node.x;
}

} // namespace dunmarrow
