// Every spell as a square for the battle's spell bar, and as a medallion for each level it is sold at.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

#include <fmt/format.h>

namespace bake::interface {
namespace {

// Spells with this top level get five medallions, 0 to 4; the others in the table stop at 1 and
// get two.
constexpr int kTopLibraryLevel = 4;
constexpr Finish kLife = matte(0x2f9a52, 0x11452e), kSky = matte(0x3d78d8, 0x16286a), kDawn = matte(0xe09a2c, 0x8a4414),
                 kDusk = matte(0x7a3cb0, 0x2a1450), kEmbers = matte(0x9c2c24, 0x38101a),
                 kBog = matte(0x5c6e24, 0x1f2c16), kSea = matte(0x2aa4b0, 0x124a66);

// One row of the table below. The medallion and the bar icon share the same sign at different
// scales, so a sign is drawn around the origin and leaves the ground to its caller.
struct Spell {
    const char* id;
    int topLevel;
    Finish ground;
    Drawing sign;
};

void heal(Brush b) {
    rays(b, 0xb8ff9a);
    healingCross(b.scaled(0.88), glossy(0xf4fff0, 0x8fe87a));
}

void lightning(Brush b) {
    b.glow(line("M12 -36 L-10 36", 14), 0xaee0ff, 28, 0.8f);
    bolt(b);
}

void bless(Brush b) {
    rays(b, 0xfff3b8);
    wings(b.at(0, 10), kWhite);
    sword(b.at(0, 0, 0.8), 3);
}

void curse(Brush b) {
    flame(b.at(0, -4, 1.05), kAmethyst);
    skull(b.at(0, 12, 0.72), kBone, 0xe060ff);
}

void revive(Brush b) {
    rays(b, 0xd8fbff);
    ankh(b, kGold);
}

void storm(Brush b) {
    // Both bolts come first so that the cloud lies over them.
    bolt(b.at(-17, 20, 0.58));
    bolt(b.at(19, 18, 0.48));
    cloud(b.at(0, -20), matte(0xd4dbee, 0x68719a));
}

void mend(Brush b) {
    heart(b, kRuby);
    healingCross(b.at(0, -2, 0.44), kWhite);
}

void meteor(Brush b) {
    flame(b.at(5, -5, 1.05, 45));
    // With radii of 25 and 23 a four-pointed star is a nearly round lump with eight corners, laid
    // over its flame.
    b.paint(star(4, 25, 23).moved(-10, 10), matte(0x8a6a5c, 0x43302f).cut(11));
}

void plague(Brush b) {
    cloud(b.at(0, -8, 1.05), matte(0xc4e84c, 0x5c9a26));
    skull(b.at(0, -6, 0.5));
    for (const double x : {-24, 0, 24})
        droplet(b.at(x, x == 0 ? 36 : 30, 0.24), kEmerald);
}

void massResist(Brush b) {
    // The outer pair goes down first, so that the larger middle shield overlaps it.
    for (const double x : {-24, 24})
        shield(b.at(x, -8, 0.6), kSapphire, kSilver);
    shield(b.at(0, 7, 0.82), kAmethyst, kGold);
    sparkle(b.at(0, 4, 0.42), 0xffffff);
}

void push(Brush b) {
    b.paint(line("M22 -26 Q36 0 22 26 M34 -36 Q54 0 34 36", 6), kIce);
    hand(b.at(-13, 0, 0.85), kSkin);
}

void pull(Brush b) {
    b.paint(line("M0 -26 L0 0 C30 4 26 40 0 40 C-16 40 -24 28 -24 16", 11) + area("M-28 -2 L-10 22 L-34 22 Z"), kSteel);
    b.paint(ring(0, -35, 9, 7), kGold);
}

void quake(Brush b) {
    b.glow(line("M0 4 L0 36", 12), 0xffa030, 24);
    b.paint(area("M-46 10 L-10 -4 L-2 12 L-12 24 L-4 42 L-36 38 Z M46 8 L36 38 L6 42 L-1 25 L9 12 L4 -6 Z"),
            kLeather.cut(7));
    // x is both the offset and the last argument, so the stones get -24, 2 and 26 there and are
    // not placed alike.
    for (const auto& [x, y] : {std::pair{-24, -22}, {2, -34}, {26, -22}})
        b.at(x, y, 1, x).paint(star(3, 12, 10), kStone.cut(6));
}

void raiseDead(Brush b) {
    b.glow(disc(0, 0, 12), 0x8cff9a, 38, 0.9f);
    skull(b.at(0, -4, 0.78, 12), kBone, 0x8cff9a);
    b.paint(area("M0 24 Q30 24 40 42 L0 46 Z").twinned(), kLeather);
}

void rebirth(Brush b) {
    leaf(b.at(-21, 12, 0.6, -50));
    leaf(b.at(21, 12, 0.6, 50));
    ankh(b.scaled(0.92), kBone);
}

void ward(Brush b) {
    b.paint(star(10, 50, 28), kEmerald.cut());
    shield(b.scaled(0.8), kWood, kSteel);
    leaf(b.scaled(0.44));
}

void frost(Brush b) {
    snowflake(b.at(12, -14, 0.72));
    snail(b.at(-4, 14, 0.8));
}

// The ids become file names in addSpells, so changing one renames its pictures. A sign takes only
// a brush; the lambda for scurse fits eye, which also wants a colour, to that form.
std::vector<Spell> spells() {
    return {{"heal", kTopLibraryLevel, kLife, heal},
            {"lightning", kTopLibraryLevel, kSky, lightning},
            {"bless", kTopLibraryLevel, kDawn, bless},
            {"curse", kTopLibraryLevel, kDusk, curse},
            {"revive", kTopLibraryLevel, kSea, revive},
            {"storm", kTopLibraryLevel, matte(0x45507a, 0x171a30), storm},
            {"sheal", 1, kLife, mend},
            {"meteor", 1, kEmbers, meteor},
            {"plague", 1, kBog, plague},
            {"morph", 1, kSea, sheep},
            {"mass_resist", 1, kSky, massResist},
            {"push", 1, kDusk, push},
            {"pull", 1, kEmbers, pull},
            {"quake", 1, kBog, quake},
            {"srevive", 1, kDusk, raiseDead},
            {"nrevive", 1, kLife, rebirth},
            {"scurse", 1, kDusk, [](Brush b) { eye(b, kRuby); }},
            {"slow", 1, kSky, frost},
            {"shield", 1, kDawn, ward}};
}

// The rim goes from bronze through silver to gold, and gains studs, points and jewels on the way.
void medallion(Brush b, const Spell& spell, int level) {
    const Finish rim = level < 2 ? kBronze : level == 2 ? kSilver : kGold;
    // Painted before the roundel, which covers its middle; the half-quarter turn moves the four
    // points from the axes to the diagonals.
    if (level >= 4) b.paint(star(4, 64, 30).turned(45), kSunsteel.cut());
    roundel(b, spell.ground, rim);
    spell.sign(b.scaled(0.74));
    // One stud for each level, 24 degrees apart and centred on the bottom of the rim: level 2
    // gives -12 and 12, level 3 gives -24, 0 and 24. Dividing by 2.0 matters, since whole-number
    // division would push an even count off centre.
    if (level >= 2)
        for (int k = 0; k < level; ++k)
            b.turned(24 * (k - (level - 1) / 2.0)).paint(disc(0, 41, 7), level == 2 ? kSapphire : kRuby);
    // Level 0 is painted exactly like level 1, so this last step is all that tells them apart. It
    // has to follow the painting.
    if (level == 0) b.drain();
}

void barIcon(Brush b, const Spell& spell) {
    b.paint(box(0, 0, 102, 102, 9), spell.ground.sunk(8).bare());
    b.glow(disc(0, -4, 8), 0xffffff, 44, 0.3f);
    spell.sign(b.at(0, -4, 0.88));
}

} // namespace

// Heal, for example, yields heal_1 for the bar and heal_0 to heal_4 as items. The lambdas copy the
// spell and level, so they do not depend on the temporary list, which is gone once the loop ends.
void addSpells(Album& album) {
    for (const Spell& spell : spells()) {
        album.icon(fmt::format("image/spellsIco/{}_1", spell.id), 60, [=](Brush b) { barIcon(b, spell); });
        for (int level = 0; level <= spell.topLevel; ++level)
            album.icon(fmt::format("image/items/{}_{}", spell.id, level), 50,
                       [=](Brush b) { medallion(b, spell, level); });
    }
    album.icon("image/spellsIco/cursor_magic", 64, [](Brush b) {
        crosshair(b, kSunsteel);
        sparkle(b.scaled(0.4), kHighlight);
    });
}

} // namespace bake::interface
