/*
 * Keeps the tiles in step with the roster held in the profile. Slot tiles are made once and
 * redrawn by `refresh_slot_item`, while candidate tiles are made for one slot at a time and left
 * in `candidates_` for the derived class to place and remove. The profile is the only store of who
 * sits where, so `assign` writes there first and then redraws the tiles.
 */
#include "campaign/roster.hpp"

#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

Roster::Roster(Shell& shell) : Group(shell.stage), shell_(shell) {}

FaceItem& Roster::addTile(Point at, double side, double scale) {
    FaceItem& tile = add<FaceItem>(at);
    tile.addIconFrame();
    tile.w = tile.h = side * shell_.scaleGraphics;
    tile.setScale(scale * shell_.scaleGraphics);
    return tile;
}

FaceItem& Roster::add_unit_slot(Point at) {
    FaceItem& tile = addTile(at, 40, 0.6);
    // The picture starts empty and is filled by the refresh below. The tile must be in the list
    // first, since the list's size gives the slot its number.
    slots_.push_back({&tile, &tile.add<Image>(std::shared_ptr<const Picture>())});
    const int slot = static_cast<int>(slots_.size());
    tile.onSelect = [this, slot] {
        // The type is looked up when the tile is selected, because the slot may have changed hands
        // since the tile was made.
        if (const auto type = shell_.progress.login_obj_slots_get(slot)) shell_.info_global_show(UnitInfo{*type});
    };
    refresh_slot_item(slot);
    return tile;
}

// Slots count from 1 and the list from 0; `at` throws for a slot that has no tile.
void Roster::refresh_slot_item(int slot) {
    const auto [tile, ico_body] = slots_.at(static_cast<std::size_t>(slot - 1));
    tile->hint_txt = fmt::format("{} {}", shell_.get_txt("slot"), slot);
    const auto type = shell_.progress.login_obj_slots_get(slot);
    ico_body->isVisible = type.has_value();
    if (!type) return;
    const std::string& id = unitData(*type).id;
    tile->hint_txt += ": " + shell_.get_txt(id);
    ico_body->setPicture(unitIconPath(id));
}

FaceItem& Roster::add_slot_item(UnitType type, Point at) {
    FaceItem& tile = addTile(at, 34, 0.5);
    tile.utype = unitData(type).id;
    tile.addImage(unitIconPath(tile.utype));
    tile.onSelect = [this, type] { shell_.info_global_show(UnitInfo{type}); };
    fadeIn(tile, 150);
    candidates_.push_back(&tile);
    return tile;
}

// A type must be on the good side, have a limit above 0 and be at level 1 or more. An empty slot
// equals no type, so it rules none out.
std::vector<UnitType> Roster::candidatesFor(int slot) const {
    const Progression& progress = shell_.progress;
    std::vector<UnitType> types;
    for (const UnitData& unit : unitList())
        if (unit.align == ALIGN_GOOD && progress.units_get_limit(unit.type) > 0 &&
            progress.login_obj_get_item_lvl(unit.id) > 0 && progress.login_obj_slots_get(slot) != unit.type)
            types.push_back(unit.type);
    return types;
}

// With A in slot 1 and B in slot 2, assigning B to slot 1 first hands A to slot 2 and then puts B
// in slot 1. The old holder is read before any write, and every roster slot is searched, even one
// without a tile here.
void Roster::assign(int slot, UnitType type) {
    Progression& progress = shell_.progress;
    const auto displaced = progress.login_obj_slots_get(slot);
    for (int other = 1; other <= kRosterSlots; ++other)
        if (progress.login_obj_slots_get(other) == type) progress.login_obj_slots_add(other, displaced);
    progress.login_obj_slots_add(slot, type);
    for (int shown = 1; shown <= std::ssize(slots_); ++shown)
        refresh_slot_item(shown);
}

} // namespace dunmarrow
