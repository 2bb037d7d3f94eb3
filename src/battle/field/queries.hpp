#pragma once

#include "battle/field/unit_list.hpp"
#include "engine/basics.hpp"
#include "rules/unit_type.hpp"

namespace dunmarrow {

class Field;
class objBuilding;
class objWarrior;
struct UnitData;

// The searches of a battle. They take dying units too unless they say otherwise, and of two equally good
// candidates the earlier in its list.

struct Search {
    Point around;
    Gid gid;
    bool sameSide;                                          // the units of that side, or those of every other
    double rr;                                              // the squared radius
    double count = std::numeric_limits<double>::infinity(); // the most to take; a fraction counts as one more
};

// Nearest first.
Units getNearestUnits(const Field& field, const Search& search);
Units getNearestOffUnits(const Field& field, const Search& search); // those that are attacking
Units getNearestDamagedUnits(const Field& field, const Search& search);
Units getNearestUnitsByAttr(const Field& field, const Search& search, bool UnitData::*flag); // their type has it
Units getNearestDeads(const Field& field, const Search& search, bool noHeroes); // bodies, but none of animals

// Units that fight from afar and stand not too close, farthest first.
Units getFarestUnits(const Field& field, const Search& search);

// In list order, whatever their number.
Units getNearestUnitsInRange(const Field& field, const Search& search);
// The other sides' units within the reach and half the cone's width of the direction; both in radians.
Units getUnitsInCone(const Field& field, Point apex, Gid gid, double reach, double direction, double aoe);

// The nearest living unit or building of another side, at any distance.
objWarrior* getNearestEnemyTar(const Field& field, Point around, Gid gid);
// The unit that a finger picks up: alive, and not inside a building.
objUnit* getNearestMyUnit(const Field& field, Point around, Gid gid, double rr);
// The first animal within the radius, dead or alive.
objUnit* getNearestAnimal(const Field& field, Point around, double rr);

// A damaged building or a ruin of the side, which stands among the units.
bool needsRepair(const objBuilding& building, Gid gid);
objBuilding* getNearestBuildingSite(const Field& field, Point around, Gid gid);
// The nearest of the side's tax boxes that nobody is emptying.
objBuilding* getNearestTaxObj(const Field& field, Point around, Gid gid);
// The side's buildings that send units.
std::vector<objBuilding*> getBuildingsList(const Field& field, Gid gid);

// What counts against a type's limit: living units that are not heroes.
int get_units_count(const Field& field, Gid gid, UnitType type);
int getUnitsTypeCount(const Field& field, Gid gid, UnitType type);
int getUnitsCount(const Field& field, Gid gid);
int getBuildingsCount(const Field& field, Gid gid);

} // namespace dunmarrow
