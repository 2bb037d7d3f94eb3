/*
 * Steers the field's animals and lets a hurt giant feed on them. turnAnimals switches each living
 * animal between two acts: graze, in which it plays its animation and then draws a number, and
 * stroll, which walks it toward the first point of its path until its length is used up. graze
 * sets that length before it calls unitGo with the goal, and stroll hands the animal back to idle.
 */
#include "battle/field/animals.hpp"

#include "battle/field/field.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kStrollLength = 100;
constexpr double kStrollOdds = 0.4; // a draw above this starts a stroll,
constexpr double kHauntOdds = 0.6;  // and one above this leads a soul back to its body
constexpr double kBiteReach = 30;
constexpr double kMealHealing = 999;
constexpr Point kBleatPlace{0, -60};

void stroll(objUnit& animal, Millis dt) {
    const Point way = animal._path.front().position() - animal.position();
    const double left = distance(way, {});
    const double step = animal._s * dt;
    // _d ends a walk after about 100 units even when the goal lies farther. Past this line the
    // step is shorter than what is left, so the division below cannot be by zero.
    if (step >= left || animal._d <= 0) return animal.setAct(Act::idle);
    animal.setPosition(animal.position() + way * (step / left));
    animal._d -= step;
}

Point strollGoal(Field& field, const objUnit& animal) {
    Random& random = field.game.random;
    const double margin = 100 + 50 * random.uniform();
    if (animal._body && random.uniform() > kHauntOdds) return animal._body->position();
    return field.randomPoint({margin, margin / 2}, {field.map_w - 2 * margin, field.map_h - margin});
}

void graze(Field& field, objUnit& animal) {
    if (animal.spritePlaying()) return;
    // Drawn once the animation has ended, not in every frame: 0.3 plays it again, 0.7 starts a
    // stroll.
    if (field.game.random.uniform() <= kStrollOdds) return animal.getBody().play();
    animal._d = kStrollLength;
    animal.unitGo(strollGoal(field, animal));
}

} // namespace

void turnAnimals(Field& field, Millis dt) {
    for (objUnit* animal : field.animals) {
        if (animal->_dead) continue;
        if (animal->_act == Act::go)
            stroll(*animal, dt);
        else if (animal->_act == Act::idle)
            graze(field, *animal);
        else
            animal->setAct(Act::idle);
    }
}

bool tryEatAnimal(Field& field, objUnit& giant) {
    if (!giant.isHurt()) return false;
    for (objUnit* animal : field.animals) {
        if (!animal->unit_data._food || get_dd(*animal, giant) >= squared(kBiteReach)) continue;
        animal->die();
        giant.setAct(Act::attack);
        giant.heal(kMealHealing);
        bleat(field, animal->position(), kHurtColor);
        return true;
    }
    return false;
}

void bleat(Field& field, Point at, Color color) {
    field.effects.addMiniTxt(at + kBleatPlace, field.game.get_txt("baaah"), color);
}

} // namespace dunmarrow
