#pragma once

#include "rules/profile.hpp"

namespace dunmarrow {

class Field;
class objHero;

// Filling an empty field.

// The player's base and all that the level places. A battle that will be resumed gets no units here, as its
// save holds them all.
void buildLevel(Field& field, bool withUnits);

// The heroes of the profile's slots, by the castle and with their perks. The player's name may be empty.
void addProfileHeroes(Field& field, const std::string& playerName);
// The hero of the player's best friend; an unknown uid is left out.
void addFriendHero(Field& field, int uid, int lvl, const std::string& name);
void addSheep(Field& field);

// The light around a hero of the player's side, with high graphics.
void blessIfHigh(const Field& field, objHero& hero);
// Makes a hero one of the profile's, and tells the HUD.
void enrolHero(Field& field, objHero& hero);
// Gives the spells, the auras and the stat bonuses of the record's perks.
void applyPerks(const Field& field, objHero& hero, const HeroObj& record);

} // namespace dunmarrow
