/*
 * Checks how heroes, rosters, player ids and medals are packed into single decimal numbers for the
 * leaderboards, and how a hero is unpacked again. Each part has its own group of digits, so
 * expected values can be read from right to left.
 */
#include "services/leaderboards.hpp"

#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

using enum UnitType;

TEST(Leaderboards, AHeroIsPackedWithThePerksOfItsClass) {
    const PerkTable perks = load_perks("a\tdmg:1\t2\t0\nb\tdmg:1\t2\t2\nc\tdmg:1\t2\t1\nd\tdmg:1\t2\n");
    // 5307 is level 5, noise 3 and id 07. In 899813 the level 120 is capped to 99, followed by
    // noise 8 and id 13; the leading 8 comes from the perks.
    const std::tuple<HeroObj, int, std::int64_t> cases[] = {
        {{.id = 7, .lvl = 5}, 3, 5307},
        {{.id = 13, .lvl = 11, .perks = {"c", "a", "b", "d"}}, 0, 611013},
        {{.id = 13, .lvl = 120, .perks = {"c", "c"}}, 8, 899813},
    };
    for (const auto& [hero, noise, score] : cases) {
        EXPECT_EQ(packHero(hero, perks, noise), score);
        EXPECT_EQ(unpackHero(score)->uid, hero.id);
        EXPECT_EQ(unpackHero(score)->lvl, std::min(hero.lvl, 99));
    }
    // Below 1000 there are no level digits, so no hero can be read.
    EXPECT_FALSE(unpackHero(999));
    EXPECT_FALSE(unpackHero(-5307));
}

TEST(Leaderboards, RostersAndIdsFitSixtyFourBits) {
    EXPECT_EQ(packRoster({vampire, tax_collector}), 512);
    // Ten units go in but nine two-digit ids come out: 18 digits are sure to fit a signed 64-bit
    // number. numericId likewise keeps the last 18 digits.
    EXPECT_EQ(packRoster(std::vector(10, succubus)), 404040404040404040);
    EXPECT_EQ(numericId("G:0123"), 123);
    EXPECT_EQ(numericId("g999123456789012345678"), 123456789012345678);
    EXPECT_EQ(numericId("nobody"), std::nullopt);
}

TEST(Leaderboards, MedalsCountTheLatestWins) {
    Levels maps(13);
    Profile profile;
    for (int i = 0; i < 12; ++i) {
        LevelRecord& record = profile.levels[maps[i].tag = std::to_string(i)];
        record.win = i < 3 ? 2 : 1;
        record.max_win = 3;
    }
    // Counts are cumulative, two digits each: 12 maps won at 1 or better, 3 at 2 or better, none
    // at 3, hence 312. Raising map 0 to 3 gives 1, 3 and 12. Counting max_win instead would give
    // 121212.
    EXPECT_EQ(packMedals(profile, maps), 312);
    profile.levels["0"].win = 3;
    EXPECT_EQ(packMedals(profile, maps), 10312);
}

} // namespace
} // namespace dunmarrow
