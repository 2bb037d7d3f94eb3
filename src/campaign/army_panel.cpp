/*
 * Lets the player fill the roster's slots, change the difficulty and start the battle, all through
 * one pointer. The constructor registers the slots first and the attack button after them, and
 * showCandidates inserts its choices between the two. Choosing a candidate assigns it, clears the
 * choices and returns the pointer to the slot. refresh redraws the difficulty's name and its
 * emblems whenever the difficulty changes.
 */
#include "campaign/army_panel.hpp"

#include "kit/info_panel.hpp"
#include "kit/pointer.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr Size kPanel{320, 210}; // points
constexpr double kSmallestScale = 0.7;
constexpr Color kAttackColour = Color::fromBytes(250, 190, 60);

// On a small screen the panel shrinks, to end either beside the info panel or above it.
double scaleToClearInfo(const Shell& shell) {
    // The panel is centred, so it can grow by the same distance both ways, hence the doubling.
    // Dividing by the scale gives design points.
    const Point room = (InfoPanel::corner(shell) - shell.centre()) * 2 / shell.scaleGraphics;
    // Clearing the info panel along one axis is enough, so the larger ratio counts. Room of 224 by
    // 168 gives 0.7 and 0.8, and the panel is scaled by 0.8; anything under 0.7 is raised to it.
    return std::clamp(std::max(room.x / kPanel.w, room.y / kPanel.h), kSmallestScale, 1.0);
}

// The x of the item at `index`, from 0, in a centred row.
double inRow(double index, double count, double step) {
    // Three items with a step of 44 stand at -44, 0 and 44.
    return (index + 0.5 - count / 2) * step;
}

} // namespace

ArmyPanel::ArmyPanel(Shell& shell, Pointer& pointer, int slotCount, const std::string& title)
    : Roster(shell), pointer_(pointer), slotCount_(slotCount) {
    const double sg = shell.scaleGraphics;
    setPosition(shell.centre());
    setScale(scaleToClearInfo(shell));
    add_bg_title(shell, *this, "bg_in", kPanel.w * sg, kPanel.h * sg, title).setPosition({});
    addText(shell.get_txt("army"), {0, -42 * sg}, fontMain, 18 * sg);
    lines_ = addGroup();

    // The map's items have to go first, because showCandidates counts on the slots holding the
    // first slotCount_ places.
    pointer.clear();
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Slots are numbered from 1 but places in the row from 0.
        FaceItem& tile = add_unit_slot(Point{inRow(slot - 1, slotCount, 44), -10} * sg);
        tile.act = [this, slot] { showCandidates(slot); };
        pointer.add(tile);
    }
    addAttackButton();
    difficulty_ = addText({}, {0, -70 * sg}, fontMain, 20 * sg);
    refresh();
    pointer.moveTo(slotTile(1));
}

void ArmyPanel::addAttackButton() {
    const double sg = shell_.scaleGraphics;
    FaceItem& button = add<FaceItem>(Point{0, 84 * sg});
    Panel& bar = add_bar(button, "black_bar", 160);
    bar.setScale(sg / 2);
    button._over = &add_bar(button, "black_baro", 160);
    button._over->setScale(sg / 2);
    button._over->alpha = 0;
    // The bar's own size leaves out its scale, so the button repeats the factor: at sg 1 a bar 320
    // wide makes a button 160 wide.
    button.w = bar.w * sg / 2;
    button.h = bar.h * sg / 2;

    Text& caption = button.addText(shell_.get_txt("attack"), {}, fontMain, 20 * sg);
    caption.fill = kAttackColour;
    caption.shrinkToFit(78 * sg);
    button.hint_txt = "attack_hint";
    button.act = [this] { shell_.show_game(); };
    pointer_.add(button);
}

void ArmyPanel::movePointer(Key direction) {
    if (direction == Key::left || direction == Key::right)
        pointer_.step(direction == Key::left ? -1 : 1);
    else
        pointer_.move(direction, {.upToTopRow = true});
}

void ArmyPanel::nextDifficulty() {
    // Steps up by one and goes from the highest back to 1. If kMaxDifficulty were 3, 1 would lead
    // to 2, 2 to 3 and 3 to 1.
    shell_.progress.setCurrentDiff(shell_.progress.currentDiff() % kMaxDifficulty + 1);
    refresh();
}

void ArmyPanel::refresh() {
    const double sg = shell_.scaleGraphics;
    const int difficulty = shell_.progress.currentDiff();
    difficulty_->setText(shell_.get_txt(fmt::format("diff_{}_name", difficulty)));

    // Measured after the new name is set, since the emblems stand at its ends. At sg 1 a name 100
    // wide puts them at -68 and 66.
    const double beside = difficulty_->width() / 2 + 16 * sg;
    const double places[]{-beside - 2 * sg, beside};
    for (const int side : {0, 1}) {
        Ref<Image>& emblem = emblems_[side];
        // The old emblem slides to the new place while it fades, and the reference then passes to
        // its successor. On the first call there is none to fade.
        if (emblem) {
            emblem->tween({.time = 300, .easing = Easing::outQuad, .x = places[side]});
            emblem->fadeOutAndRemove(300, Easing::outQuad);
        }
        emblem = addImage(fmt::format("image/gui_map/diff{}.png", difficulty), {places[side], difficulty_->y}, sg / 2);
    }
}

void ArmyPanel::showCandidates(int slot) {
    const double sg = shell_.scaleGraphics;
    // Clears the choices of whichever slot was opened before, so two lists never stand together.
    removeCandidates();
    dtxt2 = addText(shell_.get_txt("select_troops"), {0, 20 * sg}, fontMain, 16 * sg);

    const std::vector<UnitType> types = candidatesFor(slot);
    for (std::size_t k = 0; k < types.size(); ++k) {
        FaceItem& candidate = add_slot_item(types[k], slotTile(slot).position());
        // The type is captured by value because the list of types is gone by the time a candidate
        // is chosen.
        candidate.act = [this, slot, type = types[k]] {
            assign(slot, type);
            removeCandidates();
            pointer_.moveTo(slotTile(slot));
        };
        // With 4 slots the candidates take places 4, 5 and so on, which pushes the attack button
        // behind them.
        pointer_.insertAt(static_cast<std::size_t>(slotCount_) + k, candidate);

        const auto index = static_cast<double>(k);
        // The candidates fly out from the slot, arriving after 330, 360, 390 and so on. A line is
        // drawn only on arrival, since linkToSlot reads the candidate's position at that moment.
        candidate.tween({.time = 330 + 30 * index,
                         .easing = Easing::inQuad,
                         .x = inRow(index, static_cast<double>(types.size()), 36) * sg,
                         .y = 46 * sg,
                         .onComplete = [this, &candidate, slot] { linkToSlot(candidate, slot); }});
    }
}

void ArmyPanel::linkToSlot(const FaceItem& candidate, int slot) {
    lines_->addLine(slotTile(slot).position(), candidate.position(), 4 * shell_.scaleGraphics, kWhite.withAlpha(0.2));
}

void ArmyPanel::removeCandidates() {
    // Starts one step too high because the loop subtracts before use: three candidates start from
    // 390 and fade in 360, 330 and 300.
    Millis fade = 300 + 30 * static_cast<double>(candidates_.size());
    for (FaceItem* candidate : std::exchange(candidates_, {})) {
        pointer_.remove(*candidate);
        // A candidate still in flight has to be stopped, or its arrival would draw a line to a
        // choice that is no longer open.
        candidate->cancelTweens();
        candidate->fadeOutAndRemove(fade -= 30, Easing::inQuad);
    }
    lines_->removeChildren();
    if (dtxt2) dtxt2->removeSelf();
}

} // namespace dunmarrow
