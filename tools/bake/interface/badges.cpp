// Stars, level badges, coins and the small pictures of the map, the city and the info panel.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

#include <fmt/format.h>

namespace bake::interface {
namespace {

// Both are inclusive ends: difficulties run from 1 to 3 and building levels from 0 to 3, which
// makes four building levels. The star and sword drawings below test for 3 by number, so a higher
// difficulty needs new cases there.
constexpr int kDifficulties = 3, kTopBuildingLevel = 3;

// Bronze, silver in a wreath, and winged gold.
void victoryStar(Brush b, int difficulty) {
    // Paint goes on from back to front. Gold gets no disc behind it, so its laurel and ruby star
    // stand free.
    if (difficulty < 3) roundel(b.at(0, 1, 0.72), kBlue, difficulty == 1 ? kBronze : kSilver);
    if (difficulty == 2) laurel(b, kEmerald);
    if (difficulty == 3) {
        laurel(b, kGold);
        // Half a turn of a five-pointed star looks like a turn of 36 degrees, for 180 less two
        // steps of 72 is 36. The ruby points therefore show midway between those of the gold star
        // laid over them.
        b.paint(star(5, 40, 24).turned(180).moved(0, 1), kRuby.cut());
    }
    facetedStar(b.at(0, -3, 0.86), difficulty == 1 ? kBronze : difficulty == 2 ? kSilver : kGold);
}

// The place of a star not yet won. It is hollow, for it also lights up the star it is laid over.
void emptyStar(Brush b) {
    // Fill and rim share the shift of 0.4. If the cut-out below were shifted differently, the rim
    // would come out thicker on one side.
    const Shape outline = star(5, 44, 21).moved(0, 0.4);
    b.paint(outline, wash(0xffffff, 0xffffff, 0.16f));
    b.paint(outline - star(5, 35, 16).moved(0, 0.4), wash(0xe6dcc4, 0xb0a48c));
}

// The second argument of the sword motifs runs 2, 3, 4 with the difficulty. The hardest keeps the
// crossed swords and lays the skull over them, so the skull must come last.
void difficultyMark(Brush b, int difficulty) {
    if (difficulty == 1) sword(b.at(0, 0, 0.95, 42), 2);
    if (difficulty >= 2) crossedSwords(b, difficulty + 1);
    if (difficulty == 3) skull(b.at(0, -2, 0.62), kBone, 0xff3b2a);
}

// Registers five icons for each difficulty, a won and an empty star in two sizes and the
// difficulty mark, and then two plain gold stars, 17 in total.
void addStars(Album& album) {
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
        // The first entry spells out std::pair because the type of the list is deduced from it;
        // the second can then be bare braces.
        for (const auto& [stem, size] : {std::pair{"win", 64}, {"win_small_", 42}}) {
            const std::string path = fmt::format("image/gui_map/{}{}", stem, difficulty);
            album.icon(path, size, [=](Brush b) { victoryStar(b, difficulty); });
            // The trailing underscore marks the empty place: difficulty 2 gives win2 and win2_,
            // win_small_2 and win_small_2_. The empty picture does not depend on the difficulty.
            album.icon(path + "_", size, emptyStar);
        }
        album.icon(fmt::format("image/gui_map/diff{}", difficulty), 48,
                   [=](Brush b) { difficultyMark(b, difficulty); });
    }
    album.icon("image/icos/star", 22, [](Brush b) { facetedStar(b, kGold); });
    album.icon("image/icos/star_big", 34, [](Brush b) {
        wings(b.at(0, 8), kWhite);
        facetedStar(b.scaled(0.74), kGold);
    });
}

// Six ranks of three steps: the chevrons count the step, the shield's colours and trappings tell the rank.
void addLevelBadges(Album& album) {
    // The row number is the rank, and the drawing below picks swords, wings and crown by that
    // number, so a row put in the middle would shift the trappings. The loop takes its length from
    // this table: six rows of three steps give levels 0 to 17.
    constexpr struct {
        Finish field, rim;
    } kRanks[] = {{kDarkWood, kBronze}, {kGreen, kSteel}, {kBlue, kSilver},
                  {kRed, kGold},        {kPurple, kGold}, {kBlack, kSunsteel}};
    constexpr int kSteps = 3;
    for (int level = 0; level < kSteps * int(std::size(kRanks)); ++level) {
        // Level 7 is rank 2, since 7 / 3 = 2, and shows 7 % 3 + 1 = 2 chevrons on a blue shield
        // with a silver rim, under the name Frame07.
        const int rank = level / kSteps;
        album.icon(fmt::format("image/ico_hero_lvls/Frame{:02}", level), 52, [=, colours = kRanks[rank]](Brush b) {
            // Ranks 0 and 1 have a plain shield, 2 and 3 add swords, 4 and 5 wings. These go on
            // before the shield so that it covers their middle.
            if (rank == 2 || rank == 3) crossedSwords(b, rank);
            if (rank >= 4) wings(b.at(0, -4), colours.rim);
            shield(b.at(0, 4, 0.84), colours.field, colours.rim);
            chevrons(b.at(0, 2, 0.5), level % kSteps + 1, colours.rim);
            if (rank == 5) crown(b.at(0, -35, 0.38));
        });
    }
}

// A tower under one star for each level, with an arrow while it can still be raised.
void buildingLevel(Brush b, int level) {
    // Levels 0 and 1 share the bronze rim; the star tells them apart, as the loop below draws none
    // for level 0.
    roundel(b, kBlue, level < 2 ? kBronze : level == 2 ? kSilver : kGold);
    tower(b.at(0, 6, 0.56));
    // Fans the stars evenly about the top, 38 degrees apart: level 2 gives -19 and 19, level 3
    // gives -38, 0 and 38. Dividing by 2.0 keeps the half step that an even number of stars needs.
    for (int k = 0; k < level; ++k)
        facetedStar(b.turned(38 * (k - (level - 1) / 2.0)).at(0, -34, 0.31), kGold);
    if (level < kTopBuildingLevel) pointer(b.at(30, 4, 0.42), kEmerald);
}

void addBuildingLevels(Album& album) {
    for (int level = 0; level <= kTopBuildingLevel; ++level) {
        const std::string path = fmt::format("image/gui_castle/bld_lvl_{}", level);
        album.icon(path, 66, [=](Brush b) { buildingLevel(b, level); });
        album.icon(path + "_over", 66, [=](Brush b) {
            buildingLevel(b, level);
            // Comes last, once the whole badge has been painted.
            b.kindle();
        });
    }
}

void addQuests(Album& album) {
    constexpr int kSize = 46;
    album.icon("image/rewards/win", kSize, [](Brush b) {
        laurel(b, kGold);
        sword(b.scaled(0.82), 4);
    });
    album.icon("image/rewards/market_used", kSize, [](Brush b) { stall(b.scaled(0.92)); });
    album.icon("image/rewards/city_builder", kSize, [](Brush b) {
        cottage(b.at(-6, -4, 0.85));
        hammer(b.at(20, 12, 0.6, 30));
    });
    album.icon("image/rewards/hero_level_up", kSize, [](Brush b) {
        helmet(b.at(-8, -2, 0.85), kSteel, kBlue);
        pointer(b.at(26, 6, 0.52), kEmerald);
    });
    album.icon("image/rewards/rewards", kSize, [](Brush b) { chest(b.scaled(0.88), kGold); });
}

void addStatistics(Album& album) {
    // Taking a Drawing lets plain functions such as gravestone and burst be passed in the same way
    // as lambdas.
    const auto icon = [&](const std::string& name, const Drawing& drawing) {
        album.icon("image/icos/" + name, 44, drawing);
    };
    icon("kill", [](Brush b) {
        crossedBones(b.scaled(0.95));
        skull(b.at(0, -4, 0.78));
    });
    icon("dead", gravestone);
    icon("house", [](Brush b) {
        // The flame goes first so that the cottage stands in front of it.
        flame(b.at(14, -12, 0.76));
        cottage(b.at(-6, 10, 0.82));
    });
    icon("spell_power", burst);
    icon("spell_range", [](Brush b) {
        b.paint(ring(0, 0, 41, 8), kSapphire);
        // Turning the brush before moving it lets one offset serve four arrows, which land on the
        // diagonals.
        for (const double angle : {45, 135, 225, 315})
            pointer(b.turned(angle).at(0, -20, 0.32), kWhite);
    });
    icon("spell_targets", [](Brush b) {
        soldier(b.scaled(0.55), kBlue);
        crosshair(b, kRuby);
    });
    icon("spell_time", hourglass);
}

void addPlaces(Album& album) {
    constexpr int kHubIcon = 56, kMapIcon = 44;
    album.icon("image/buildingsIco/ico_go", kHubIcon, [](Brush b) { helmet(b, kSilver, kRed); });
    album.icon("image/buildingsIco/ico_go2", kHubIcon, [](Brush b) { crossedSwords(b, 4); });
    album.icon("image/buildingsIco/fame", 48, [](Brush b) { medal(b, kGold, kRed); });
    album.icon("image/buildingsIco/monsters", 48, goblinFace);
    album.icon("image/icos/bigbook", kHubIcon, [](Brush b) { closedBook(b.scaled(0.92), kRed, goblinFace); });
    album.icon("image/icos/cupgold", kHubIcon, [](Brush b) { cup(b.scaled(0.94), kGold); });
    album.icon("image/gui_map/lock", kMapIcon, [](Brush b) { padlock(b.scaled(0.92)); });
    album.icon("image/gui_map/story_book", kMapIcon, [](Brush b) { openBook(b, kRed); });
    album.icon("image/gui_map/rewards", kMapIcon, [](Brush b) { medal(b, kGold, kBlue); });
    album.icon("image/gui_map/scores", kMapIcon, [](Brush b) {
        // A box is given by its centre and size, so the three steps stand on one line: 20 + 18, 25
        // + 13 and 13 + 25 all make 38. Gold comes last and overlaps its neighbours by one unit,
        // which leaves no gap.
        b.paint(box(-28, 20, 28, 36, 3), kSilver.plate());
        b.paint(box(28, 25, 28, 26, 3), kBronze.plate());
        b.paint(box(0, 13, 30, 50, 3), kGold.plate());
        crown(b.at(0, -30, 0.46));
    });
}

void unknownUnit(Brush b) {
    const Finish shadow = matte(0x59627e, 0x343a50);
    // The path describes the right half of the shoulders, and twinned adds the left. Head and
    // shoulders are joined into one shape before painting, so no outline runs between them.
    b.paint(area("M0 6 C28 6 38 22 39 42 L0 42 Z").twinned() + disc(0, -16, 25), shadow.plate(8));
    padlock(b.at(0, 20, 0.44));
}

} // namespace

void addBadges(Album& album) {
    addStars(album);
    addLevelBadges(album);
    addBuildingLevels(album);
    addQuests(album);
    addStatistics(album);
    addPlaces(album);

    album.icon("image/ico_gold", 20, [](Brush b) { coin(b, kGold); });
    album.icon("image/ico_gold_big", 40, [](Brush b) { coinPile(b, kGold); });
    album.icon("image/ico_money", 26, [](Brush b) { coin(b, kSilver); });
    album.icon("image/ico_money_big", 44, [](Brush b) { coinPile(b, kSilver); });
    album.icon("image/unit_locked2", 40, unknownUnit);
    album.icon("gfx/notification", 36, [](Brush b) { roundel(b, kRuby); });
    album.icon("gfx/saving1", 48, [](Brush b) { scroll(b.scaled(0.8)); });
    album.icon("gfx/saving2", 48, [](Brush b) {
        // The glow lies under the scroll and the sparkle over it. The scroll keeps the scale and
        // place it has in saving1, so it does not jump if the two pictures are swapped.
        b.glow(box(0, 0, 56, 66, 8), kHighlight, 20);
        scroll(b.scaled(0.8));
        sparkle(b.at(20, -22, 0.5), kHighlight);
    });
}

} // namespace bake::interface
