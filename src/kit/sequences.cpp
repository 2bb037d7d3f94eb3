/*
 * Turns the frame names of a sheet into named, timed sequences. Neighbouring frames of one
 * animation are first cut into untimed runs. For a unit, each run is then timed and may bring a
 * reload sequence and eight per-side copies, and idle stands in where the sheet has no pause.
 * Shared sheets get only a time and a loop count for each run.
 */
#include "kit/sequences.hpp"

#include <array>

namespace dunmarrow {

namespace {

constexpr Millis kAnimationFrame = 90;
constexpr double kPauseSlowdown = 1.9;

constexpr std::array<std::string_view, 8> kSides{"nw", "w", "sw", "s", "se", "e", "ne", "n"};
constexpr std::array<std::string_view, 11> kUndirectedActs{
    "attack", "muz", "super_attack", "death", "go", "mutationin", "mutationout", "going", "start", "stop", "fly"};

// The decors and effects that do not keep their sheet's pace or looping.
struct Timing {
    // Compared with the whole animation name, after the sheet's prefix is removed.
    std::string_view animation;
    Millis frameTime;
    // Empty means that the caller's loop count holds.
    std::optional<int> loopCount;
};
constexpr Timing kTimings[]{
    {"money", 30, {}},
    {"wave", 60, {}},
    {"storm_cloud", 80, kPlayForever},
    {"green5", 90, kPlayOnce},
    {"tree_green5", 90, kPlayOnce},
    {"magic_control_undead_target_effect", 90, kPlayForever},
    {"magic_shieldOfLight_target_back", 80, kPlayForever},
    {"magic_shieldOfLight_target_front", 80, kPlayForever},
};

// The part before the first slash of either kind, less the sheet's own prefix: "dragon_idle_s/01"
// on the sheet "dragon" gives "idle_s". A name without a slash is taken whole. The result is a
// view into `frameName`.
std::string_view animationName(std::string_view frameName, std::string_view sheetName) {
    std::string_view folder = frameName.substr(0, frameName.find_first_of("/\\"));
    if (folder.starts_with(sheetName) && folder.substr(sheetName.size()).starts_with('_'))
        folder.remove_prefix(sheetName.size() + 1);
    return folder;
}

// One sequence, as yet untimed, for each run of frames of the same animation.
Sequences cutIntoRuns(const Sheet& sheet, std::string_view sheetName) {
    Sequences runs;
    int number = 0;
    for (const SheetFrame& frame : sheet.frames) {
        ++number;
        const std::string_view name = animationName(frame.name, sheetName);
        if (!runs.empty() && runs.back().name == name)
            ++runs.back().count;
        else
            runs.push_back({.name = std::string(name), .start = number});
    }
    return runs;
}

std::string_view firstWord(std::string_view name) {
    return name.substr(0, name.find('_'));
}

std::string_view withoutLastWord(std::string_view name) {
    return name.substr(0, name.rfind('_'));
}

// Keeps everything from the first underscore on: "attack_nw" with "reload" becomes "reload_nw".
std::string withFirstWord(std::string_view name, std::string word) {
    return word.append(name.substr(firstWord(name).size()));
}

// What a unit shows between two blows.
std::optional<Sequence> reloadOf(const Sequence& run, std::string_view unitId) {
    const std::string_view act = firstWord(run.name);
    const auto reload = [&](bool applies, int count, int loopCount) -> std::optional<Sequence> {
        if (!applies) return std::nullopt;
        return Sequence{withFirstWord(run.name, "reload"), run.start, count, kAnimationFrame * count, loopCount};
    };
    if (unitId == "medusa") return reload(act == "go", 1, kPlayForever);
    if (unitId == "dragon") return reload(act == "idle", run.count, kPlayForever);
    return reload(act == "attack" && run.name != "attack", 1, kPlayOnce);
}

// Adds the run itself, then what is derived from it. A pause of 4 frames lasts 90 * 4 * 1.9 = 684
// ms, where another act would take 360.
void addRun(Sequences& sequences, Sequence run, std::string_view unitId) {
    const std::string_view act = firstWord(run.name);
    run.time = kAnimationFrame * run.count * (act == "pause" ? kPauseSlowdown : 1);
    run.loopCount = act == "go" ? kPlayForever : kPlayOnce;
    sequences.push_back(run);

    if (auto reload = reloadOf(run, unitId)) sequences.push_back(std::move(*reload));
    // Only a bare name such as "attack" is copied to the sides, giving "attack_nw" to "attack_n"
    // with the same frames. A run that already names its side ends here.
    if (std::ranges::find(kUndirectedActs, run.name) == kUndirectedActs.end()) return;
    for (const std::string_view side : kSides)
        sequences.emplace_back(run).name.append("_").append(side);
}

// Lets the animations of one act serve for another too.
void setCloneAni(Sequences& sequences, std::string_view fromAct, const std::string& toAct) {
    // Walks over a copy, since adding to the list being walked would invalidate the loop. The
    // clones keep the time of their source, so an idle that serves as pause is not slowed down.
    for (Sequence sequence : Sequences(sequences)) {
        if (firstWord(sequence.name) != fromAct) continue;
        sequence.name = withFirstWord(sequence.name, toAct);
        sequences.push_back(std::move(sequence));
    }
}

} // namespace

UnitArt buildUnitArt(std::shared_ptr<const Sheet> sheet, std::string_view unitId) {
    Sequences sequences;
    bool superAttack = false;
    bool pause_ani = false;
    for (const Sequence& run : cutIntoRuns(*sheet, unitId)) {
        // Both forms are tested, because cutting the last word turns a bare "super_attack" into
        // "super". A bare "pause" has no underscore and survives the cut below.
        superAttack |= run.name == "super_attack" || withoutLastWord(run.name) == "super_attack";
        pause_ani |= withoutLastWord(run.name) == "pause";
        addRun(sequences, run, unitId);
    }
    // Has to wait until all runs are added, as a pause or an idle may stand anywhere in the sheet.
    if (!pause_ani) setCloneAni(sequences, "idle", "pause");
    return {std::move(sheet), std::make_shared<const Sequences>(std::move(sequences)), superAttack};
}

Sequences buildSharedSequences(const Sheet& sheet, std::string_view sheetName, int loopCount) {
    Sequences sequences = cutIntoRuns(sheet, sheetName);
    for (Sequence& sequence : sequences) {
        const auto special = std::ranges::find(kTimings, sequence.name, &Timing::animation);
        // Animations without an entry run at 90 ms a frame with the caller's loop count; 10 frames
        // of "wave" take 600 ms.
        const Timing timing = special != std::end(kTimings) ? *special : Timing{{}, kAnimationFrame, {}};
        sequence.time = timing.frameTime * sequence.count;
        sequence.loopCount = timing.loopCount.value_or(loopCount);
    }
    return sequences;
}

} // namespace dunmarrow
