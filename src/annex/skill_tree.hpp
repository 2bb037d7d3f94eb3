#pragma once

#include "rules/progression.hpp"

#include <set>

namespace dunmarrow {

// Whether any skill point is spent, so that there is something to reset.
bool getResetSkills(const Profile& profile);

// The rules of the ability tree, over the levels that the profile keeps. A won level brings one point, and a
// point buys one level of a skill that is open. Skills change nothing in battle.
class SkillTree {
public:
    SkillTree(const std::vector<SkillEntry>& skills, Progression& progression);

    int levelOf(std::string_view type) const;
    // A root is open, and so is a skill with a learnt parent. The skills are gone through in the order of the
    // data, at the start and after each lesson, so parents belong before their children.
    bool isOpen(const SkillEntry& skill) const { return open_.contains(skill.type); }
    int freePoints() const;

    // Spends a point on the skill, when there is one and the skill can take it.
    void learn(const SkillEntry& skill);

private:
    void refresh();

    const std::vector<SkillEntry>& skills_;
    ById<int>& skills_obj_;
    int totalPoints_;
    std::set<std::string> open_;
    std::set<std::string> complete_; // those found learnt so far
};

} // namespace dunmarrow
