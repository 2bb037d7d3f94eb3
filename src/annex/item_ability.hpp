#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;
struct SkillEntry;

// One skill of the ability tree: its picture in a frame that tells locked, open and mastered apart, and its level.
class ItemAbility : public Group {
public:
    ItemAbility(Shell& shell, const SkillEntry& entry, Point at);

    const SkillEntry& skill;

    void refreshInfo(int level);
    void refreshSkin(int level, bool open);

private:
    MovieClip& frame_;
    Image& picture_;
    Text& levelLine_;
};

} // namespace dunmarrow
