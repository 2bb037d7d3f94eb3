#pragma once

#include "campaign/roster.hpp"

namespace dunmarrow {

// The roster of touch mode, along the bottom of the map. A tap on a slot raises a column of candidates over it.
class RosterBar : public Roster {
public:
    // Its tiles join `targets`, which outlives it.
    RosterBar(Shell& shell, TouchList& targets, int slotCount, double centreLine);

    // A tap on any target of the map closes the column, before the target acts.
    void tapped(const FaceItem& target);

private:
    void draw_bar(int slotCount, double centreLine);
    void open_slot(int slot);
    void remove_slot_items();

    TouchList& targets_;
    const FaceItem* openSlot_ = nullptr;
};

} // namespace dunmarrow
