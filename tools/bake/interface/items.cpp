// Equipment and market goods at each of their levels, and the pictures of unit abilities.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

#include <fmt/format.h>

namespace bake::interface {
namespace {

// protectionRing picks from an array of four stones by level, so a higher kTopBoost needs another
// stone there.
constexpr int kItemSize = 50, kTopBoost = 3;
constexpr double kSlant = 43;

using Levelled = std::function<void(Brush, int level)>;

// Registers top + 1 icons, since the loop includes both ends: "potions" with a top of 3 gives
// potions_0 to potions_3. The lambda captures by copy, so a picture keeps its own level and
// drawing once the loop and the caller's temporaries are gone.
void addLevels(Album& album, const std::string& id, int top, const Levelled& draw) {
    for (int level = 0; level <= top; ++level)
        album.icon(fmt::format("image/items/{}_{}", id, level), kItemSize, [=](Brush b) { draw(b, level); });
}

// The blacksmith's work, whose finest grades shine.
void addForged(Album& album, const std::string& id, double degrees, double scale, void (*draw)(Brush, int)) {
    addLevels(album, id, kTopGrade, [=](Brush b, int grade) {
        // With kTopGrade at 6, grade 5 gets blue rays and grade 6 amber ones. They are painted
        // before the item so that they lie behind it.
        if (grade >= kTopGrade - 1) rays(b, grade == kTopGrade ? 0xffb03a : 0x5db4ff);
        // Scale and tilt go to the item alone. The sparkle below uses the plain brush, so from
        // grade 4 on it sits in the same place whatever the item's angle.
        draw(b.at(0, 0, scale, degrees), grade);
        if (grade >= kTopGrade - 2) sparkle(b.at(24, -26, 0.4), 0xffffff);
    });
}

// Gear that comes with a unit type; a level in it only adds a gleam.
void addInnate(Album& album, const std::string& id, const Drawing& draw) {
    addLevels(album, id, 1, [=](Brush b, int level) {
        draw(b);
        if (level > 0) sparkle(b.at(-24, -26, 0.45), kHighlight);
    });
}

// Market goods: grey while none is owned, radiant at the top level.
void addBoost(Album& album, const std::string& id, const Levelled& draw) {
    // Rays belong to level 3 and draining to level 0, so the two never meet. The drain comes last
    // because it has to take in what draw has painted.
    addLevels(album, id, kTopBoost, [=](Brush b, int level) {
        if (level == kTopBoost) rays(b, 0xffb03a);
        draw(b, level);
        if (level == 0) b.drain();
    });
}

void addStaves(Album& album) {
    const auto add = [&](const std::string& id, const Finish& shaft, const Drawing& head) {
        addInnate(album, id, [=](Brush b) { staff(b, shaft, head); });
    };
    add("staff_blue", kWhite, [](Brush b) {
        // A disc of radius 46 less one of 40, shifted up and to the right, leaves a crescent for
        // the orb to rest in.
        b.paint(disc(0, 2, 46) - disc(8, -8, 40), kGold);
        orb(b.at(3, -2, 0.9), kSapphire);
    });
    add("staff_red", kWood, [](Brush b) { flame(b.scaled(1.05)); });
    add("staff_black", kPurple, [](Brush b) { skull(b, kBone, 0xc060ff); });
    add("staff_air", kSteel, [](Brush b) {
        orb(b.scaled(1.15), kIce);
        bolt(b.scaled(1.05));
    });
}

// Levels 0 and 1 draw the same single flask, and the grey from addBoost tells them apart. Level 2
// moves the main flask to x = 12 to balance the one on the left; level 3 has one on both sides, so
// it returns to the middle. The side flasks come first and stand behind.
void potions(Brush b, int level) {
    if (level >= 2) potion(b.at(-23, -4, 0.72, -14), kRuby);
    if (level >= 3) potion(b.at(23, -4, 0.72, 14), kRuby);
    potion(level < 2 ? b : b.at(level == 2 ? 12 : 0, 6, 0.86), kRuby);
}

void marketDay(Brush b, int level) {
    stall(b.scaled(0.95));
    // Centres the row whatever its length: level 2 puts coins at x = -12 and 12, level 3 at -24, 0
    // and 24.
    for (int k = 0; k < level; ++k)
        coin(b.at(24 * k - 12 * (level - 1), 31, 0.36), kSilver);
}

void magicBoost(Brush b, int level) {
    const Shape crystal = area("M0 -46 L17 -26 L13 32 L0 40 Z").twinned();
    if (level >= 2) b.at(-21, 10, 0.72, -28).paint(crystal, kSapphire.cut());
    if (level >= 3) b.at(21, 10, 0.72, 28).paint(crystal, kRuby.cut());
    b.paint(crystal, kAmethyst.cut());
    // Painted over the crystals to hide their feet.
    b.paint(box(0, 38, 54, 15, 6), kGold);
    if (level >= 1) sparkle(b.at(14, -24, 0.45), 0xd084ff);
}

void protectionRing(Brush b, int level) {
    if (level >= 3) wings(b.at(0, -8), kWhite);
    // Indexed by level, so the level must be 0 to 3. Levels 1 and 2 share a sapphire and differ by
    // the band, silver then gold; level 3 keeps the gold and changes the stone.
    const Finish stones[] = {kIce, kSapphire, kSapphire, kAmethyst};
    fingerRing(b, level == 0 ? kBronze : level == 1 ? kSilver : kGold, stones[level]);
}

void experienceBoost(Brush b, int level) {
    openBook(b.at(0, 10, 0.85), kBlue);
    for (int k = 0; k < level; ++k)
        facetedStar(b.at(28 * k - 14 * (level - 1), -27, 0.42), kGold);
}

void silverPack(Brush b, int level) {
    // The chest replaces the sack, hence the early return. Levels 0 and 1 paint the same sack and
    // differ by addBoost's grey.
    if (level == 3) return chest(b, kSilver);
    sack(b, kLeather, kSilver);
    if (level == 2) coinPile(b.at(22, 22, 0.55), kSilver);
}

void addAbilities(Album& album) {
    // Abilities have a single picture, so a suffix such as _1 is part of the name and no level is
    // appended.
    const auto add = [&](const std::string& name, const Drawing& draw) {
        album.icon("image/items/" + name, kItemSize, draw);
    };
    add("limit_1", troop);
    add("tornado_1", whirlwind);
    add("blood_1", [](Brush b) {
        droplet(b.at(0, 8, 0.85), kRuby);
        b.paint(area("M12 -40 L36 -44 Q36 -14 24 6 Q22 -20 12 -40 Z").twinned(), kBone);
    });
    add("poison_1", [](Brush b) {
        droplet(b, kEmerald);
        skull(b.at(0, 14, 0.46));
    });
    add("mana_1", [](Brush b) { potion(b, kSapphire); });
    add("crit_2", [](Brush b) {
        burst(b);
        // Half a turn beyond kSlant points the blade down to the left.
        sword(b.at(4, -4, 0.85, 180 + kSlant), 3);
    });
    add("dwarf_1", [](Brush b) { axe(b.at(-2, 4, 0.98, 24)); });
    add("giant_1", [](Brush b) { footprint(b, matte(0x8fb8c8, 0x4f7f96)); });
    add("holy", [](Brush b) {
        rays(b, kHighlight);
        wings(b.at(0, 20), kWhite);
        halo(b.at(0, -24, 0.7));
    });
    add("regen_1", [](Brush b) {
        cycle(b.scaled(1.1), kEmerald);
        heart(b.scaled(0.5), kRuby);
    });
    add("hammer", [](Brush b) { hammer(b.at(-3, 5, 0.95, 35)); });
    add("mechkey", [](Brush b) { spanner(b.turned(kSlant)); });
}

} // namespace

void addItems(Album& album) {
    addForged(album, "weapon_meele", kSlant, 1.1, sword);
    addForged(album, "weapon_bow", kSlant, 1.02, bow);
    addForged(album, "armor_meele", 0, 1, cuirass);
    addForged(album, "armor_ranger", 0, 1, jerkin);

    addStaves(album);
    addInnate(album, "armor_mage", [](Brush b) { robe(b, kBlue); });
    addInnate(album, "armor_no", fist);
    addInnate(album, "monster_stuff", claws);
    addInnate(album, "monster_def", carapace);

    addBoost(album, "potions", potions);
    addBoost(album, "marketday", marketDay);
    addBoost(album, "boost_magic", magicBoost);
    addBoost(album, "xp_boost", experienceBoost);
    addBoost(album, "silver_pack", silverPack);
    // Never grey, for it also stands for every unit's resistance.
    addLevels(album, "protectionring", kTopBoost, protectionRing);

    addAbilities(album);
}

} // namespace bake::interface
