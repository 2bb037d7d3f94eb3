#pragma once

#include "rules/progression.hpp"

namespace dunmarrow {

// Whether any skill point is spent, so that there is something to reset.
bool getResetSkills(const Profile& profile);

// The rules of the ability tree, over the levels that the profile keeps. A won level brings one point, and a
// point buys one level of a skill that is open. Skills change nothing in battle.
class SkillTree {
public:
    SkillTree(const std::vector<SkillEntry>& skills, Progression& progression);

    int levelOf(std::string_view type) const;
    // A root is open, and so is a skill with a learnt parent.
    bool isOpen(const SkillEntry& skill) const;
    int freePoints() const;

    // Spends a point on the skill, when there is one and the skill can take it.
    void learn(const SkillEntry& skill);

private:
    const std::vector<SkillEntry>& skills_;
    ById<int>& skills_obj_;
    int totalPoints_;
};

} // namespace dunmarrow
