/*
 * Draws the bar of roster slots and opens a column of candidates above the slot that is tapped. A
 * tap passes through two calls: `tapped` clears the old candidates, and the tile's own action then
 * opens new ones or assigns a type. `open_slot` does not clear anything itself, so `tapped` has to
 * come first.
 */
#include "campaign/roster_bar.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr int kColumnHeight = 6;      // candidates
constexpr double kCandidateStep = 36; // points

} // namespace

RosterBar::RosterBar(Shell& shell, TouchList& targets, int slotCount, double centreLine)
    : Roster(shell), targets_(targets) {
    draw_bar(slotCount, centreLine);
    // With a single slot there is nothing to arrange, so the bar stays bare.
    if (slotCount < 2) return;
    for (int slot = 1; slot <= slotCount; ++slot) {
        FaceItem& tile = add_unit_slot({(48 + 44 * slot) * shell.scaleGraphics, centreLine});
        tile.act = [this, slot] { open_slot(slot); };
        targets.add(tile);
    }
}

void RosterBar::draw_bar(int slotCount, double centreLine) {
    Group& bar = addGroup({0, centreLine});
    bar.setScale(0.9 * shell_.scaleGraphics);
    double right = 0;
    for (int i = 0; i < 2 * slotCount; ++i) {
        Image& piece = bar.addImage("image/gui_castle/gui_bar_mid.png", {right, 0});
        piece.anchorX = 0;
        right += piece.width();
    }
    // The end piece is mirrored and hung by its right side, so it continues the bar to the right.
    Image& end = bar.addImage("image/gui_castle/gui_bar_start.png", {right, 0});
    end.anchorX = 1;
    end.xScale = -1;
}

void RosterBar::tapped(const FaceItem& target) {
    remove_slot_items();
    // The open slot is remembered when its own tile is tapped, so that `open_slot` can tell a
    // second tap, which closes it.
    if (&target != openSlot_) openSlot_ = nullptr;
}

void RosterBar::remove_slot_items() {
    // The list is emptied at once, and the tiles stop being targets before they fade, so a tile on
    // its way out cannot be chosen.
    for (FaceItem* candidate : std::exchange(candidates_, {})) {
        targets_.remove(*candidate);
        candidate->cancelTweens();
        candidate->fadeOutAndRemove(200);
    }
}

void RosterBar::open_slot(int slot) {
    shell_.sound_play("pack_click");
    const FaceItem& tile = slotTile(slot);
    openSlot_ = openSlot_ == &tile ? nullptr : &tile;
    if (!openSlot_) return;

    int count = 0;
    for (const UnitType type : candidatesFor(slot)) {
        // Columns fill upward from the slot, six to each: the seventh candidate, with count 6,
        // starts column 1 at row 0, 36 points to the right and 40 above the slot.
        const auto [column, row] = std::div(count++, kColumnHeight);
        const Point offset{kCandidateStep * column, -4 - kCandidateStep * (row + 1)};
        FaceItem& candidate = add_slot_item(type, tile.position() + offset * shell_.scaleGraphics);
        candidate.act = [this, slot, type] {
            assign(slot, type);
            shell_.sound_play("pack_listing");
        };
        targets_.add(candidate);
    }
}

} // namespace dunmarrow
