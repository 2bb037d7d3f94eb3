#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Decor;
class Field;
class Gesture;
class Hud;
class screenGame;
class screenGameFaceDecors;

// Turns a battle into a tool for dressing its level. Decors are dragged out of a palette, moved about, thrown away
// in the bottom right corner of the screen, and saved as lines for the level file, which is never touched. No
// enemy comes and nothing can be hired. It is a node of the battle's HUD layer, and ends with the battle.
class DecorEditor : public Group {
public:
    explicit DecorEditor(screenGame& battle);

    // Steps to the next mode. In all but the first the battle stands still and the palette is shown.
    void editorDecorSwith();
    int editorDecorSwithGet() const;

    // The nearest decor within a squared distance of a point of the field; of two alike, the one saved first.
    Decor* getNearestDecor(Point at, double rr) const;
    // False when it does not stand on this field.
    bool remove_decor(Decor& decor);
    // Writes "decor_LEVEL.xml", without the decors at or beyond the field's left edge.
    void saveDecors() const;

private:
    class Decoring;
    class DecoringMoving;

    void addMenuEntries();
    void showBars(bool shown);
    std::unique_ptr<Gesture> claimTouch(Point at);
    bool isOverBin(Point onScreen) const;
    void reportRemoval() const;
    std::vector<Decor*> placedDecors() const;

    Field& field_;
    Hud& hud_;
    screenGameFaceDecors& palette_;
};

} // namespace dunmarrow
