// Hero perks. The tile's colour tells the class that may learn the perk.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

namespace bake::interface {
namespace {

// Shared by the perks and the empty slot, so that they come out at one size.
constexpr int kPerkSize = 48;

// Adds the perks of one class.
struct School {
    // Only borrowed: the album must outlive the School.
    Album& album;
    Finish ground;

    void add(const std::string& id, const Drawing& sign) const {
        // The drawing takes its own copies of the sign and the ground. Capturing the School itself
        // would leave it dangling, since addPerks passes temporaries and the album is baked after
        // they are gone.
        album.icon("image/perks/" + id, kPerkSize, [sign, face = ground](Brush b) {
            tile(b, face);
            // Shrinks a sign's square from 50 to 40 units each way, which leaves a margin of tile
            // around it.
            sign(b.scaled(0.8));
        });
    }
};

void addWarriorPerks(const School& school) {
    school.add("iron_skin", [](Brush b) { cuirass(b, 2); });
    school.add("shield_wall", [](Brush b) {
        // The middle shield comes last in the list, so it stands in front of the outer two and
        // slightly lower.
        for (const double x : {-25, 25, 0})
            shield(b.at(x, x == 0 ? 4 : -2, 0.7), kBlue, kSteel);
    });
    school.add("berserker", [](Brush b) { hornedHelmet(b, kIron, 0xff5030); });
    school.add("second_wind", [](Brush b) {
        wings(b.at(0, 2, 1.05), kWhite);
        heart(b.at(0, 12, 0.62), kRuby);
    });
    school.add("warlords_cry", horn);
}

void addRangerPerks(const School& school) {
    school.add("eagle_eye", [](Brush b) {
        eye(b.at(0, 6), kAmber);
        b.paint(area("M-48 -30 Q0 -42 48 -4 Q0 -20 -30 -14 L-24 -22 Z"), kLeather);
    });
    school.add("piercing_shot", [](Brush b) {
        shield(b.scaled(0.8), kIron, kSteel);
        arrow(b.at(0, 0, 1.1, 52), kGold, kRed);
    });
    school.add("forest_cloak", [](Brush b) { hood(b, kGreen); });
    school.add("fire_arrows", [](Brush b) {
        flame(b.at(18, -20, 0.62));
        arrow(b.at(-4, 6, 0.95, 45), kSteel, kRed);
    });
    school.add("hunters_mark", [](Brush b) {
        target(b);
        arrow(b.at(22, -22, 0.55, 225), kSteel, kGreen);
    });
}

void addWizardPerks(const School& school) {
    school.add("frost_touch", snowflake);
    school.add("evil_eye", [](Brush b) {
        b.paint(star(8, 49, 26), kBlack.cut());
        eye(b.scaled(0.9), kRuby);
    });
    school.add("arcane_fury", [](Brush b) {
        flame(b, kSapphire);
        bolt(b.at(0, 8, 0.6));
    });
    school.add("grave_whisper", ghost);
    school.add("ley_lines", [](Brush b) {
        // One shape serves both the glow and the solid lines, so the two can't drift apart.
        const Shape lines = line("M0 -34 L34 26 L-34 26 Z M0 -34 L0 6 L34 26 M0 6 L-34 26", 5);
        b.glow(lines, 0x7ce0ff, 12);
        b.paint(lines, kGleam);
        // around turns about the origin, so the brush moves to the web's centre at (0, 6) first.
        // The first disc then lands at (0, -33) and the second near (34, 25.5), on the corners of
        // the triangle.
        b.at(0, 6).paint(disc(0, -39, 11).around(3), kSapphire);
    });
}

void addHealerPerks(const School& school) {
    school.add("gentle_hands", [](Brush b) {
        hand(b, kSkin);
        heart(b.at(3, 16, 0.36), kRuby);
    });
    school.add("thorn_ward", [](Brush b) {
        // Cutting a disc of 24 from a star whose notches lie at 30 leaves a closed ring, 6 wide at
        // its thinnest.
        b.paint(star(11, 49, 30) - disc(0, 0, 24), kWood.cut());
        leaf(b.at(0, 0, 0.62, 25));
    });
    school.add("sanctuary", [](Brush b) {
        b.paint(area("M0 -46 C36 -46 48 -10 46 40 L0 40 Z").twinned(), kIce.plate(8));
        cottage(b.at(0, 10, 0.66));
    });
    school.add("miracle_worker", [](Brush b) {
        // Lowered to make room for the halo: the cross's top is at 12 - 42 * 0.82, about -22, and
        // the halo's lower rim at -34 + 17 * 0.75, about -21.
        healingCross(b.at(0, 12, 0.82), kEmerald);
        halo(b.at(0, -34, 0.75));
    });
    school.add("spring_of_life", [](Brush b) {
        b.paint(line("M0 16 C0 -50 32 -46 34 0", 9).twinned(), kIce);
        // Painted after the water, because the jets start at y = 16, below the basin's upper side
        // at 12, and their root must be hidden.
        b.paint(area("M0 12 L44 12 Q40 32 12 34 L20 45 L0 45 Z").twinned(), kStone.plate(7));
        droplet(b.at(0, -32, 0.32), kSapphire);
    });
}

void addCommonPerks(const School& school) {
    school.add("toughness", fist);
    school.add("keen_edge", [](Brush b) {
        sword(b.turned(43), 2);
        sparkle(b.at(18, -22, 0.55), 0xffffff);
    });
    school.add("fleet_foot", [](Brush b) {
        boot(b.at(6, 0, 0.92));
        b.paint(area("M-6 0 C-14 -22 -34 -20 -48 -34 Q-50 -18 -38 -12 L-46 -8 Q-40 2 -28 1 L-32 8 Q-16 14 -6 0 Z"),
                kWhite);
    });
    school.add("quick_study", [](Brush b) { openBook(b, kBlue); });
    school.add("troll_blood", [](Brush b) {
        trollFace(b.at(-4, -2, 0.92), matte(0x8fb8c8, 0x4f7f96));
        droplet(b.at(31, 26, 0.44), kRuby);
    });
    school.add("warding_charm", [](Brush b) {
        b.paint(line("M-30 -42 Q-26 -14 0 -6 Q26 -14 30 -42", 5), kGold);
        // Moved to the centre of the gem below. The gem's radius of 17 stays within the star's
        // notches at 23, so a gold rim shows all round.
        b.paint(star(6, 33, 23).moved(0, 14), kGold.cut(6));
        b.paint(disc(0, 14, 17), kSapphire);
    });
    school.add("siegecraft", [](Brush b) {
        tower(b.at(-10, 0, 0.95, -8));
        burst(b.at(16, 2, 0.56));
        // Drawn over the burst, so the flash shows around the ball.
        b.paint(disc(28, -4, 17), kDarkIron);
    });
    school.add("sidestep", whirlwind);
    school.add("war_banner", [](Brush b) { banner(b, kRed); });
    school.add("executioner", [](Brush b) {
        axe(b.at(2, 0, 1, 20));
        skull(b.at(-22, 26, 0.48));
    });
    school.add("runeblade", [](Brush b) {
        // The line leans about 43.6 degrees from upright, close to the sword's 43, so the light
        // follows the blade. Change both angles together.
        b.glow(line("M-10 10 L30 -32", 12), 0x5db4ff, 22);
        sword(b.turned(43), 5);
    });
    school.add("living_legend", [](Brush b) {
        laurel(b, kEmerald);
        crown(b.at(0, -4, 0.7));
    });
}

} // namespace

void addPerks(Album& album) {
    addWarriorPerks({album, matte(0xa83028, 0x4a141c)});
    addRangerPerks({album, matte(0x35803c, 0x143a24)});
    addWizardPerks({album, matte(0x7440b0, 0x2a1450)});
    addHealerPerks({album, matte(0x2a9aa8, 0x124a66)});
    addCommonPerks({album, matte(0x4c5c84, 0x20263c)});
    // Does not go through School::add, because its tile takes a second finish and its sign is
    // drawn at 0.58 instead of 0.8.
    album.icon("image/perks/perk_empty", kPerkSize, [](Brush b) {
        tile(b, kWell, kIron);
        b.scaled(0.58).paint(plusSign(), kEmerald.plate(9));
    });
}

} // namespace bake::interface
