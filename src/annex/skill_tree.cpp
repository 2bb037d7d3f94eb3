/*
 * Works out which skills are open and how many points are left from the levels in the profile. The
 * levels are held by reference, so learn writes straight into the profile, though saving is left
 * to others. The points are recounted at each call, while the open and learnt sets only grow.
 */
#include "annex/skill_tree.hpp"

#include "engine/log.hpp"

#include <algorithm>

namespace dunmarrow {

namespace {
constexpr int kExtraPoints = 20;
}

bool getResetSkills(const Profile& profile) {
    return std::ranges::any_of(profile.skills_obj, [](const auto& skill) { return skill.second > 0; });
}

SkillTree::SkillTree(const std::vector<SkillEntry>& skills, Progression& progression)
    : skills_(skills), skills_obj_(progression.login_obj.skills_obj),
      totalPoints_(progression.login_obj_get_wins() + (progression.login_obj.storeSkillsExtra ? kExtraPoints : 0)) {
    // Gives unlisted skills a level of 0 and leaves levels already in the profile alone.
    for (const SkillEntry& skill : skills)
        skills_obj_.try_emplace(skill.type, 0);
    refresh();
}

void SkillTree::refresh() {
    const auto isComplete = [this](const std::string& type) { return complete_.contains(type); };
    for (const SkillEntry& skill : skills_) {
        // A first level is enough to count here, so one point in a parent opens its children.
        if (levelOf(skill.type) > 0) complete_.insert(skill.type);
        if (skill.parent.empty() || std::ranges::any_of(skill.parent, isComplete)) open_.insert(skill.type);
    }
}

int SkillTree::freePoints() const {
    int points = totalPoints_;
    for (const SkillEntry& skill : skills_)
        points -= levelOf(skill.type);
    return points;
}

int SkillTree::levelOf(std::string_view type) const {
    const auto found = skills_obj_.find(type);
    return found == skills_obj_.end() ? 0 : found->second;
}

void SkillTree::learn(const SkillEntry& skill) {
    if (freePoints() <= 0 || !isOpen(skill)) return;
    int& level = skills_obj_[skill.type];
    if (level >= skill.max)
        logLine("already_max!");
    else if (++level == skill.max)
        complete_.insert(skill.type);
    refresh();
}

} // namespace dunmarrow
