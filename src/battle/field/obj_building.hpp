#pragma once

#include "battle/field/obj_warrior.hpp"
#include "rules/levels.hpp"

namespace dunmarrow {

// A building of the battle field: the castle, a house, a lair, a tower or a ruin. Its body is a still picture
// or a sprite with named states. What it does each frame is in building_behaviour.hpp.
class objBuilding : public objWarrior {
public:
    objBuilding(Shell& game, const BuildingEntry& buildingEntry, Gid gid);

    const BuildingEntry& entry;
    bool _taxing = false;      // a collector is emptying its tax box
    bool towerdefense = false; // those whom it hits call for no help
    bool startedAsRuin = false;
    std::optional<LevelMessage> _ondeadmsg;
    std::optional<UnitType> _onrepairing_arr; // the enemy that its repair stirs up

    // The silver that must still be carried to a gold-to-win building, and all that it asks for.
    std::optional<double> goldtowin;
    double goldtowin_max = 0;

    bool isHouse() const { return entry.type == "house"; }
    bool isWindmill() const { return entry.type == "dwarf_windmill"; }
    bool yieldsTax() const { return entry.taxreg > 0; }

    // Null for a still picture.
    Sprite* getBody() const { return sprite_; }
    // Changes nothing for a state that the entry lacks, a still picture or a dead building.
    void setAni(std::string_view state);
    // One hit point, and the first frame of the state's animation, standing still.
    void showAsRuin(std::string_view state);
    // A destroyed house stands on as a ruin, dead until a repairer starts on it.
    void collapse();
    // Shows the frame that suits the hit points; true when that is another than before.
    bool showRepairProgress();

    void showmoney();
    void hidemoney();

    // Makes it a gold-to-win building, with a label that counts what has been delivered.
    void askForSilver(double remaining, double total);
    // The delivery that passes the total fells it.
    void deliverSilver(double amount);

private:
    void addBody();
    void setHitPoints();
    void refreshLabel();

    Sprite* sprite_ = nullptr;
    Image* moneyMark_ = nullptr;
    Rect* plate_ = nullptr;
    Text* gold_dtxt = nullptr;
};

} // namespace dunmarrow
