#pragma once

#include "battle/field/field.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

namespace dunmarrow {

// A far enemy building that sends nobody: it keeps a battle from being won.
inline const std::string kKeep = R"(<building type="keep" gid="1" x="2900" y="300"/>)";
// One that does send units, with a route from it to the castle.
inline const std::string kRoute =
    R"(<node id="a" x="1500" y="300" neighbors="b"/><node id="b" x="200" y="300" neighbors="a"/>
                                     <enemypath start="a" stop="b"/>)";
inline const std::string kLair = kRoute + R"(<building type="lair" gid="1" x="1600" y="300"/>)";

struct BattlePlan {
    std::string level = kKeep; // the level's elements
    std::string attributes = R"(lvl="0")";
    int difficulty = 1;
    std::uint64_t seed = 1;
    std::function<void(Game&)> prepare; // changes the profile, in which every tutorial is done
};

// The real game in a loaded battle, on a level and game data of the test's own.
class TestBattle : public Player {
public:
    explicit TestBattle(const BattlePlan& plan = {});

    Field& field();
    bool isRunning();

    // A unit that stays where it is, starts no fight, and has no defences and 1000 hit points.
    objUnit& dummy(Gid gid, Point at, UnitType type = UnitType::zombe);
    // A unit that goes about its business.
    objUnit& send(Gid gid, UnitType type, Point at) { return field().addUnitEx(gid, type, at); }
    // Brings each side up to this many units, of all its fighting types in turn, on its half of the field.
    void fillArmies(int unitsASide);
    // Waits until its body lies on the field.
    void slay(objUnit& unit);
    void slayAllEnemyUnits();

    // The first of that type that stands, as a ruin or not; null when there is none.
    objBuilding* building(std::string_view type);
    int count(Gid gid, UnitType type);
    bool earned(Achievement achievement);
    bool cast(std::string_view spell, Point at, int level = 1, objUnit* caster = nullptr);

    // Starts the game again and resumes that battle save from the menu's checks on.
    void resumeFrom(const std::string& tsave);

private:
    void waitForLoading();

    std::size_t recruits_ = 0;
};

} // namespace dunmarrow
