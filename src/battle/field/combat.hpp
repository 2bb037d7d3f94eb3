#pragma once

#include "rules/constants.hpp"

namespace dunmarrow {

class BattleObject;
class Field;
class objUnit;
class objWarrior;

// From an attack to the loss of hit points. Each step calls the next; no damage is ever below 0.

// The moment at which a unit's attack lands: a spell, a bullet or a blow, on one target or a cone of them.
void unitShoot(Field& field, objUnit& unit);

// A hit with the attacker's weapon: its crit, its extra shares and its bonuses. True when the main hit landed.
bool strikeUnit(Field& field, objWarrior& target, BattleObject& attacker);

// Damage against the target's defences, with its reactions and the rewards for a kill. There may be no attacker.
// False when it was resisted or dodged, or the target was dead.
bool damageUnit(Field& field, objWarrior& target, double amount, DamageType type, BattleObject* attacker);

// Damage that nothing reduces: potions, death and the bounty.
void _damageUnit(Field& field, objWarrior& target, double amount);

} // namespace dunmarrow
