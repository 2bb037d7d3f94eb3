#pragma once

#include "battle/field/battle_object.hpp"

namespace dunmarrow {

class Field;
class objWarrior;

// A missile. It flies straight at where its target stood, hits the first enemy across its way, and past its
// range falls to the ground. Its position is the point under it.
class bullet_obj : public BattleObject {
public:
    bullet_obj(Stage& stage, objWarrior& shooter, Point aim);

    // Who answers for a hit: the shooter while it lives, and then the bullet itself.
    BattleObject& culprit();

    void turn(Field& field, Millis dt);

private:
    template <class List>
    void hitFirstOf(Field& field, const List& targets, Point to);
    void hit(Field& field, objWarrior& target);
    void chainFrom(Field& field, const objWarrior& first);
    void drawTrails(Field& field, Point to, double heightBefore) const;
    void fall();
    double drawnHeight() const { return tty + loft_; }
    void refresh(Point movement);

    Ref<objWarrior> _source;
    double speed_; // in units per 10 ms
    Point velocity_;
    double range_;   // left to fly before it falls
    double tty;      // its height
    double loft_;    // a tower's arrow is drawn this much higher, and comes down as it nears its mark
    double descent_; // of the loft, in 10 ms
    Image* body_ = nullptr;
};

void shoot(Field& field, objWarrior& shooter, const objWarrior& target);

// Whether the segment from a to b crosses the one from c to d. Segments that share an end do not cross.
bool InterLineLineXY(Point a, Point b, Point c, Point d);

} // namespace dunmarrow
