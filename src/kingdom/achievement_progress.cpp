/*
 * Finds the rule for an achievement in one of two tables and turns the measured value into a
 * percentage of its target. The first table reads one entry of the profile, the second the best
 * result on a single campaign level. An achievement in neither table has no percentage.
 */
#include "kingdom/achievement_progress.hpp"

#include <algorithm>

namespace dunmarrow {

namespace {

struct CounterRule {
    // The name goes to login_obj_get_item_lvl, the lookup that also gives the level of a building
    // or a unit.
    Achievement achievement;
    const char* counter;
    int target;
};

// Measured by the best of the level records.
struct RecordRule {
    Achievement achievement;
    double (*value)(const LevelRecord&);
    int target;
};

// Makes a plain function out of a field, so that the table can point to it. The result is a double
// whatever the field's own number type.
template <auto field>
double read(const LevelRecord& record) {
    return record.*field;
}

constexpr CounterRule kCounterRules[] = {
    {Achievement::RatCatcher, "rats_kills", 30},   {Achievement::Archmage, "mags_hired", 100},
    {Achievement::Marksman, "bows_hired", 100},    {Achievement::Stronghold, "castle", 3},
    {Achievement::Legend, "unit_lvl_max", 9},      {Achievement::DarkKnight, "darks_hired", 666},
    {Achievement::GiantSlayer, "raged_killed", 3}, {Achievement::Rich, "money", 10000},
};

constexpr RecordRule kRecordRules[] = {
    {Achievement::Captain, read<&LevelRecord::unitmax>, 3},
    {Achievement::General, read<&LevelRecord::unitmax>, 5},
    {Achievement::Butcher, read<&LevelRecord::killsstrike>, 30},
    {Achievement::ThreeHundred, read<&LevelRecord::hired>, 300},
    {Achievement::Warlord, read<&LevelRecord::silver_kills>, 10000},
    {Achievement::AlwaysSecond, read<&LevelRecord::wins2>, 10},
    {Achievement::MyPrecious, read<&LevelRecord::wins3>, 5},
};

int percentOf(double value, int target) {
    // The target must be above zero. The clamp comes before the cast, so a huge value cannot
    // overflow the int. The cast drops the fraction: 29 of 30 gives 96, and 45 of 30 gives 100.
    return static_cast<int>(std::clamp(value * 100 / target, 0.0, 100.0));
}

// Results are not added up: 6 wins2 on one level and 4 on another count as 6. Levels without a
// record are skipped, and records of levels outside the maps are ignored.
double bestOf(const RecordRule& rule, const Profile& profile, const Levels& maps) {
    double best = 0;
    for (const CampaignLevel& level : maps)
        if (const auto record = profile.levels.find(level.tag); record != profile.levels.end())
            best = std::max(best, rule.value(record->second));
    return best;
}

} // namespace

std::optional<int> achievementPercent(Achievement achievement, const Progression& progression, const Levels& maps) {
    for (const CounterRule& rule : kCounterRules)
        if (rule.achievement == achievement)
            return percentOf(progression.login_obj_get_item_lvl(rule.counter), rule.target);
    for (const RecordRule& rule : kRecordRules)
        if (rule.achievement == achievement) return percentOf(bestOf(rule, progression.login_obj, maps), rule.target);
    return std::nullopt;
}

} // namespace dunmarrow
