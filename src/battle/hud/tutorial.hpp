#pragma once

#include "battle/hud/window_tutorial.hpp"

namespace dunmarrow {

class Field;
class screenGameFaceUnits;

// The four lessons of the player's first battles. At most one opens in a battle; each of its steps waits for a
// tap on the panel or for the player to do what it asks. While one runs, the battle is eased.
class Tutorial {
public:
    Tutorial(Game& game, Field& field, Group& face_mc, screenGameFaceUnits& unitBar);

    // Opens the first lesson that is due, if any is.
    void start();
    bool isOpen() const { return static_cast<bool>(panel_); }

    // A tap on the panel, or the controller's confirm button.
    void confirm();
    void castFailed();
    // Each frame: looks whether the player has done what the step asks.
    void turn();
    // The battle has ended, and the panel goes. A victory counts the open lesson as learnt, even one that still
    // runs; after a defeat a running lesson goes unrecorded, and may open again.
    void endBattle(bool won);
    void rebuild();
    // The bars have changed.
    void place();

private:
    enum class Lesson { firstFight = 1, taxes, spells, dragging };

    static std::string_view profileItemOf(Lesson lesson);
    bool isDone(Lesson lesson) const;
    void openTutorial(Lesson lesson);
    void prepareTaxCollector();
    void sendRat();
    void setRunning(bool running);
    void finish();
    void close(Millis fade);

    void turnFirstFight();
    void turnTaxes();
    void turnSpells();
    void turnDragging();
    int countGathered();

    Game& game_;
    Field& field_;
    Group& face_mc_;
    screenGameFaceUnits& unitBar_;
    Lesson lesson_ = Lesson::firstFight;
    Ref<windowTutorial> panel_;
    Ref<Sprite> _sel_mc; // under the unit that the others are to gather round
};

} // namespace dunmarrow
