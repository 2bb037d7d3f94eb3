#pragma once

#include "campaign/roster.hpp"

namespace dunmarrow {

class Pointer;

// The window of controller mode in which the roster and the difficulty are chosen before a battle. Its origin is
// its centre. It takes over the map's pointer, which outlives it.
class ArmyPanel : public Roster {
public:
    ArmyPanel(Shell& shell, Pointer& pointer, int slotCount, const std::string& title);

    void movePointer(Key direction);
    void nextDifficulty();
    const std::string& difficultyName() const { return difficulty_->text(); }

private:
    void addAttackButton();
    void refresh();
    void showCandidates(int slot);
    void linkToSlot(const FaceItem& candidate, int slot);
    void removeCandidates();

    Pointer& pointer_;
    int slotCount_;
    Ref<Text> difficulty_;
    Ref<Image> emblems_[2]; // either side of the difficulty's name
    Ref<Group> lines_;
    Ref<Text> dtxt2;
};

} // namespace dunmarrow
