#pragma once

#include "battle/field/pose.hpp"
#include "engine/group.hpp"
#include "rules/unit_type.hpp"

namespace dunmarrow {

class objUnit;
class Shell;

// A panel on which one unit plays an act and faces the finger. A drag with left shift held moves the animation up
// and down, and with left control sideways. The new offset holds for the rest of the run, and is written with the
// type's others to "deltas_TYPE.txt", from where it is copied into an offset file by hand. The origin is at
// the unit's feet.
class objUnitTest : public Group {
public:
    // The unit plays `act` under a finger, and `idleAct` otherwise.
    objUnitTest(Shell& shell, UnitType type, Act act = Act::attack, Act idleAct = Act::go);

private:
    void addGuides();
    void noteKey(const KeyEvent& event);
    void follow(const TouchEvent& event);
    void play(const TouchEvent& event);
    void edit(const TouchEvent& event);
    void face(Point onScreen);
    Point& shownOffset();
    void saveOffsets() const;
    void refreshTexts();

    Shell& shell_;
    objUnit& unit_;
    Text& offsetText_;
    Text& poseText_;
    Act act_;
    Act idleAct_;
    bool draging = false;       // up and down
    bool dragingX = false;      // sideways, which wins
    std::optional<int> finger_; // the one that landed on the panel; it is followed wherever it goes
    Point lastTouch_;
};

// Spreads a panel for each of eight acts around the middle of the screen, all for the type last chosen in the
// bestiary, or else for the test type.
void addOffsetEditors(Shell& shell, Group& parent);

} // namespace dunmarrow
