#pragma once

#include "engine/basics.hpp"

namespace dunmarrow {

class BattleObject;
class Field;
class objUnit;
class objWarrior;

// The state machine of a fighting unit.

// Whether a step leaves the rest of the unit's frame to run.
enum class Turn { goesOn, over };

// One frame of a living unit.
void unitAct(Field& field, objUnit& unit, Millis dt);

// Gives a unit its next job. False when it found none, or only keeps to its post. An enemy that finds nothing
// left to destroy ends the battle.
bool unitSent(Field& field, objUnit& unit);

// The first job of a new unit. One that finds none idles, and so asks again.
void sendOff(Field& field, objUnit& unit);

// Turns the victim's unoccupied comrades nearby against the attacker.
void cryForHelp(Field& field, const objWarrior& victim, BattleObject& attacker);

} // namespace dunmarrow
