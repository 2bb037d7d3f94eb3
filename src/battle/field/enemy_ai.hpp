#pragma once

#include "engine/basics.hpp"
#include "rules/levels.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {

class Field;
class Shell;
class objBuilding;
class objUnit;

// Where a tower defence stands.
struct Waves {
    int i = 0;     // the current wave, from 0; it stops at l
    int l = 12;    // the number of waves
    int units = 6; // the wave sends one more than this
    UnitType uid{};
};

// The enemy side's player. On an ordinary level it sends single units drawn from its pool, paced by two timers:
// the debt that the last unit's cost left, and then the reload. On a tower-defence level it sends twelve waves.
class EnemyAi {
public:
    EnemyAi(Shell& game, Field& field, const CampaignLevel& level);

    const int lvl;
    int units_max;
    Millis reload;
    Millis reload_min;
    Millis reload_add;
    Millis reload_power = 0;                // the cost debt; below 0 it is a credit
    std::vector<const UnitData*> unit_list; // the pool: each type as often as its weight
    std::optional<UnitType> waiting;        // comes whenever the enemy has nothing left, while a windmill is ruined

    bool towerdefense = false;
    std::optional<Waves> towerdefense_obj; // from the first step of a tower defence on

    // Spawns at most one unit of the pool.
    void step(Millis dt);

    // Sends a unit along the route, out of the building when one is given. Null when there is no such route.
    objUnit* send(UnitType type, const std::optional<EnemyPath>& route, const objBuilding* from);

private:
    void fillPool();
    void stepSpawner(Millis dt);
    void stepWaves(Millis dt);
    void endWave(Waves& waves);
    UnitType nextWaveType();
    bool spawn(UnitType type);
    void flyInWitch();

    Shell& game_;
    Field& field_;
    const CampaignLevel& level_;
};

} // namespace dunmarrow
