// The achievements' emblems, in the order of their numbers.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

namespace bake::interface {
namespace {

void firstBlood(Brush b) {
    sword(b.at(-4, -4, 0.92, 137), 2);
    droplet(b.at(-20, 22, 0.52), kRuby);
}

void archmage(Brush b) {
    wizardHat(b, kPurple);
}

void masterArcher(Brush b) {
    // The upright arrow comes last so that it lies over the two leaning ones. Dividing the angle
    // by 3 also moves those apart, to about 8.7 on either side.
    for (const double angle : {-26, 26, 0})
        arrow(b.at(angle / 3, 2, 0.88, angle), kSilver, kGreen);
}

void mayor(Brush b) {
    cottage(b.at(-22, -14, 0.6));
    cottage(b.at(22, -14, 0.6));
    cottage(b.at(0, 14, 0.74));
}

void greatCastle(Brush b) {
    // The side towers are painted before the larger middle one, which then overlaps them.
    for (const double x : {-27, 27})
        tower(b.at(x, 17, 0.62));
    tower(b.at(0, 12, 0.76));
    crown(b.at(0, -34, 0.42));
}

void captain(Brush b) {
    chevrons(b, 3, kSilver);
}

void general(Brush b) {
    wings(b.at(0, 6), kGold);
    facetedStar(b.at(0, 4, 0.72), kRuby);
}

void legend(Brush b) {
    laurel(b, kGold);
    helmet(b.at(0, -6, 0.72), kSunsteel, kRed);
}

void butcher(Brush b) {
    // The sign mirrors both the place and the lean, so the axes cross behind the skull painted
    // after them.
    for (const double side : {-1, 1})
        axe(b.at(8 * side, 2, 0.8, 36 * side));
    skull(b.at(0, 16, 0.58));
}

void holyOrder(Brush b) {
    shield(b.at(0, 8, 0.84), kWhite, kGold);
    facetedStar(b.at(0, 6, 0.42), kSapphire);
    halo(b.at(0, -36, 0.68));
}

void darkOrder(Brush b) {
    b.glow(disc(0, 4, 26), 0xb060ff, 24);
    hornedHelmet(b, kDarkIron, 0xe080ff);
}

void giantSlayer(Brush b) {
    sword(b.at(0, 0, 1.05, 45), 3);
    trollFace(b.at(0, 2, 0.78), matte(0xf08a60, 0xb03c30));
}

void warlord(Brush b) {
    crossedSwords(b, 3);
    coin(b.at(0, 4, 0.58), kSilver);
}

void handyman(Brush b) {
    spanner(b.at(0, 0, 0.95, -42));
    hammer(b.at(-2, 4, 0.9, 42));
}

void blacksmith(Brush b) {
    anvil(b.at(0, 13));
    hammer(b.at(10, -24, 0.56, -68));
    sparkle(b.at(-22, -14, 0.42), 0xffa030);
}

void oneHeroArmy(Brush b) {
    rays(b, 0xffb03a);
    soldier(b.at(0, 8, 0.85), kRed);
    crown(b.at(0, -30, 0.5));
}

void deadlyPoison(Brush b) {
    potion(b, kEmerald);
    skull(b.at(0, 18, 0.42));
}

} // namespace

void addAchievements(Album& album) {
    // The place in this list is the emblem's number and so its file name: an entry put in the
    // middle renumbers all that follow. A Drawing is given nothing but a brush, so motifs that
    // also need a finish are wrapped in lambdas.
    const Drawing emblems[] = {
        ratFace,
        firstBlood,
        archmage,
        masterArcher,
        mayor,
        greatCastle,
        captain,
        general,
        legend,
        butcher,
        troop,
        holyOrder,
        darkOrder,
        giantSlayer,
        warlord,
        [](Brush b) { chest(b, kGold); },
        handyman,
        [](Brush b) { trollFace(b, matte(0x8fb8c8, 0x4f7f96)); },
        blacksmith,
        oneHeroArmy,
        deadlyPoison,
        [](Brush b) { medal(b, kSilver, kBlue); },
        [](Brush b) { fingerRing(b, kGold, kRuby); },
        devilFace,
    };
    // Raised before use, so numbering starts at 1: ratFace becomes "image/mini/1" and devilFace
    // "image/mini/24".
    int number = 0;
    for (const Drawing& emblem : emblems)
        album.icon("image/mini/" + std::to_string(++number), 44, emblem);
}

} // namespace bake::interface
