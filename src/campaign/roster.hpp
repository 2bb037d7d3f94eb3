#pragma once

#include "kit/face_item.hpp"
#include "rules/unit_type.hpp"

namespace dunmarrow {

// The army roster on the screen: a tile for each slot and, for one slot at a time, a tile for each type that could
// fill it. The roster bar and the army panel each lay these out in their own way.
class Roster : public Group {
protected:
    explicit Roster(Shell& shell);

    // Slots are added in order, from 1.
    FaceItem& add_unit_slot(Point at);
    FaceItem& add_slot_item(UnitType type, Point at);

    // The unlocked types that the slot does not hold now, in catalogue order.
    std::vector<UnitType> candidatesFor(int slot) const;
    // A type that sits in another slot changes places with this slot's.
    void assign(int slot, UnitType type);

    FaceItem& slotTile(int slot) const { return *slots_.at(static_cast<std::size_t>(slot - 1)).tile; }

    Shell& shell_;
    std::vector<FaceItem*> candidates_;

private:
    struct Slot {
        FaceItem* tile;
        Image* ico_body;
    };

    FaceItem& addTile(Point at, double side, double scale);
    void refresh_slot_item(int slot);

    std::vector<Slot> slots_;
};

} // namespace dunmarrow
