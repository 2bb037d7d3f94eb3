/*
 * Turns progress into single 64-bit scores and finds the id of the board for the build's network.
 * Values are appended as decimal digits, so the first one packed ends up highest and a reader
 * takes them off from the right. packHero and unpackHero must keep the same digit layout.
 */
#include "services/leaderboards.hpp"

#include "rules/build_switches.hpp"
#include "rules/unit_catalogue.hpp"

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr std::array kIosBoards{"dw.scores", "dw.level", "dw.bestfriend", "dw.rooster", "dw.gold", "dw.medals"};

// A score has 64 bits, which hold any 18 digits.
constexpr std::int64_t kEighteenDigits = 1'000'000'000'000'000'000;
// packHero appends five digits when the uid has two, so a mask below 10^13 keeps its score within
// eighteen digits.
constexpr std::int64_t kMaskLimit = kEighteenDigits / 100'000;
constexpr std::size_t kRosterTypesInAScore = 9;
constexpr int kHighestPackedLevel = 99;

// Appends a number as at least two digits.
std::int64_t appendTwoDigits(std::int64_t score, int number) {
    // Appending 5 to 7 gives 705; appending 123 takes three digits and gives 7123.
    return score * (number < 100 ? 100 : 1000) + number;
}

std::int64_t perkMask(const HeroObj& hero, const PerkTable& perks) {
    const UnitData* unit = get_unit_data_by_uid(hero.id);
    std::int64_t mask = 0;
    std::int64_t bit = 1;
    for (const Perk& perk : perks) {
        // Perks that do not suit the class take up no bit, so what a bit means depends on the
        // class and on the order of the table.
        if (!perk.suits(unit ? unit->class_ : CLASS_NONE)) continue;
        // Doubling comes before use: the first suiting perk is worth 2, and the last that fits is
        // worth 2^43.
        bit *= 2;
        if (bit >= kMaskLimit) break;
        mask += bit * std::ranges::count(hero.perks, perk.id);
    }
    return mask % kMaskLimit;
}

} // namespace

const NetworkIds& androidNetworkIds(const BuildSwitches& switches) {
    const BuildSettings& settings = switches.settings;
    return switches.optionsPublisher == Publisher::morrow ? settings.morrowNetworkIds : settings.otherNetworkIds;
}

std::optional<std::string> boardId(const BuildSwitches& switches, Board board) {
    if (switches.optionsBuild == Build::ios) return kIosBoards.at(board);
    if (switches.optionsBuild == Build::android) return androidNetworkIds(switches).boards.at(board);
    return std::nullopt;
}

std::int64_t packHero(const HeroObj& hero, const PerkTable& perks, int noiseDigit) {
    // Mask 6, level 12, noise 3 and uid 45 give 612, then 6123, then 612345, from which unpackHero
    // reads 45 and 12 back.
    const std::int64_t maskAndLevel = appendTwoDigits(perkMask(hero, perks), std::min(hero.lvl, kHighestPackedLevel));
    return appendTwoDigits(maskAndLevel * 10 + noiseDigit, hero.id);
}

std::optional<PackedHero> unpackHero(std::int64_t score) {
    if (score < 1000) return std::nullopt;
    return PackedHero{.uid = static_cast<int>(score % 100), .lvl = static_cast<int>(score / 1000 % 100)};
}

std::int64_t packRoster(const std::vector<UnitType>& roster) {
    std::int64_t score = 0;
    for (std::size_t i = 0; i < std::min(roster.size(), kRosterTypesInAScore); ++i)
        score = appendTwoDigits(score, unitData(roster[i]).uid);
    return score;
}

std::int64_t packMedals(const Profile& profile, const Levels& maps) {
    const auto wonAt = [&](int difficulty) {
        return static_cast<int>(std::ranges::count_if(maps, [&](const CampaignLevel& level) {
            const auto record = profile.levels.find(level.tag);
            return record != profile.levels.end() && record->second.win >= difficulty;
        }));
    };
    // Counts of 2, 5 and 12 for difficulties 3, 2 and 1 give 20512.
    return appendTwoDigits(appendTwoDigits(wonAt(3), wonAt(2)), wonAt(1));
}

std::optional<std::int64_t> numericId(std::string_view playerId) {
    // Cutting the number to 17 digits before the next is appended keeps it from overflowing.
    // "T:100" gives 100.
    std::optional<std::int64_t> number;
    for (const char c : playerId)
        if (c >= '0' && c <= '9') number = number.value_or(0) % (kEighteenDigits / 10) * 10 + (c - '0');
    return number;
}

} // namespace dunmarrow
