#pragma once

#include "battle/field/camera.hpp"
#include "battle/field/effects.hpp"
#include "battle/field/enemy_ai.hpp"
#include "battle/field/obj_building.hpp"
#include "battle/field/obj_unit.hpp"
#include "battle/field/path_graph.hpp"
#include "battle/field/purse.hpp"
#include "battle/field/scenery.hpp"
#include "battle/field/unit_list.hpp"
#include "rules/battle_records.hpp"

namespace dunmarrow {

class bullet_obj;
class Storm;

// What every part of a battle shares: the layers, which own all that is on the field, the lists of what takes
// part, and the two records that leave the battle. A listed object leaves the display only through the dead
// sweep, which takes it off its list as well.
class screenGameCore : public Group {
public:
    // From the bottom up. The last five are inside game_mc, which the camera moves and zooms.
    Group& floor_mc;
    Group& game_mc;
    Group& back_mc;
    Group& deads_mc; // holds nothing but bodies, the oldest first
    Group& back_gfx_mc;
    Group& objs_mc; // sorted by depth
    Group& gfx_mc;

    UnitList units;
    std::vector<objBuilding*> objs;          // the buildings that take part
    std::vector<Ref<objBuilding>> buildings; // these with the ruins and those that are only scenery, by depth
    Units animals;
    std::vector<bullet_obj*> bullets;
    Ref<Storm> storm_mc;

    Ref<objBuilding> castle_mc;
    Ref<objBuilding> goldBuilding;       // must get its silver before the battle can be won
    bool goldAwaited = false;            // the win check has not yet seen it fall
    std::vector<Ref<objHero>> my_heroes; // the profile's, alive or dead

    LevelObj level_obj;
    StatsObj stats_obj;

    // False for a ruin, and for a building that is only scenery.
    bool takesPart(const objBuilding& building) const { return std::ranges::find(objs, &building) != objs.end(); }
    bool castleStands() const { return castle_mc && !castle_mc->_dead; }
    void awaitGoldAt(objBuilding& building) { goldBuilding = building, goldAwaited = true; }

protected:
    explicit screenGameCore(Stage& stage);
};

// One battle: the shared state, the systems that work on it, and the frame that runs them in order. It knows
// nothing of the HUD, which listens to its signals and sets its flags.
class Field : public screenGameCore {
public:
    // Where the castle stands.
    static constexpr Point kCastlePlace{110, 290};

    // An empty field for the current difficulty; level_setup.hpp fills it.
    Field(Shell& shell, const CampaignLevel& campaignLevel);

    Shell& game;
    const CampaignLevel& level;
    const double map_w;
    const double map_h;

    Purse player_obj;
    EnemyAi ai;
    Effects effects;
    Camera camera;
    Scenery scenery;
    bool silver_freeze = false; // the level pays no income

    // What the HUD holds back.
    bool tutorialRunning = false; // tax boxes fill much faster
    bool enemyHeld = false;       // the enemy AI does not run
    int editor_mode = 0;          // above 0 only the clock runs

    // The places in a frame at which the HUD takes its turn, in their order.
    Signal<Millis> barsTurn;       // before the dead sweep
    Signal<> tutorialTurn;         // before the enemy AI
    Signal<Millis> controllerTurn; // after the effects

    Signal<const LevelMessage&> advisorSpoke;
    // Of the profile's heroes.
    Signal<objHero&> heroJoined;
    Signal<objHero&> heroFell;
    Signal<objHero&> heroRevived;
    Signal<> ended; // won or lost: from now on only the last effects play out

    // One frame. Once the battle has ended it only ages the effects.
    void turn(Millis dt);
    // False when the battle has already ended.
    bool gameEndHandler(bool win);
    bool hasEnded() const { return ended_; }
    // The battle has ended and nothing moves any more.
    bool isAtRest() const;
    // The statistics for the results screen, with the heroes as they are now.
    StatsObj finalStats() const;

    void setZoom(double zoom);
    void sortByDepth();
    // Stops the units' animations, and later carries on with those that were running.
    void pauseUnits();
    void resumeUnits();

    // The type must be in the game data. A scale of -1 mirrors.
    objBuilding& add_obj(std::string_view type, Gid gid, Point at, double xscale);
    // A unit that fades in and has no act yet.
    objUnit& placeUnit(Gid gid, UnitType type, Point at);
    // The same, and it chooses its first job at once.
    objUnit& addUnitEx(Gid gid, UnitType type, Point at);
    // A unit that walks a route of the level; null when there is none between the two nodes.
    objUnit* addUnit(Gid gid, UnitType type, const EnemyPath& route);
    // It waits for an order, or guards its place if it is a boss.
    objHero& spawn_hero(UnitType type, int lvl, Gid gid, Point at);
    objUnit& addAnimal(UnitType type, Point at);
    // An enemy that appears by magic, after choosing its first job as if it stood at `from`.
    void teleportEnemy(UnitType type, Point from, Point to);
    // The same, bound for the castle, somewhere in the middle of the field.
    void teleportEnemy(UnitType type);

    Point randomPoint(Point topLeft, Size area);
    // A unit's own offset from its waypoints.
    Point randomOffset();

    void playSound(std::string_view name);
    void grant(Achievement achievement);
    // Raises a counter of the profile until it has reached the goal, and from then on grants the achievement.
    void countTowards(Achievement achievement, std::string_view counter, int goal);

private:
    void turnUnits(Millis dt);
    void turnBuildings(Millis dt);
    void turnDepthSort(Millis dt);
    void checkWin();
    void sendElves();
    void freeze();

    CPathFindGraf graph_;
    Millis untilDepthSort_ = 0;
    bool ended_ = false;
};

} // namespace dunmarrow
