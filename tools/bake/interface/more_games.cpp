// The more-games screen, and the banners of the credits window.
#include "interface/album.hpp"
#include "interface/motifs/all.hpp"

namespace bake::interface {
namespace {

constexpr int kBandWidth = 800, kBannerWidth = 728, kBannerHeight = 90;

// A wooden band with a gold rail along the side that faces the middle of the screen.
Drawing band(int height, int side) {
    // The side is 1 for a rail at the bottom edge and -1 for one at the top, as y grows downwards.
    // Planks are laid from the top until the height is covered, and the last may overrun: a height
    // of 64 takes two, starting at -32 and 24. Drawing them one unit short leaves a seam between
    // them, and the double width keeps their ends out of the picture.
    return [=](Brush b) {
        constexpr int kPlank = 56;
        for (int y = -height / 2; y < height / 2; y += kPlank)
            b.paint(box(0, y + kPlank / 2.0, 2 * kBandWidth, kPlank - 1), kDarkWood.plate(2));
        b.paint(box(0, side * (height / 2.0 - 3.5), 2 * kBandWidth, 5), kGold);
    };
}

// The beads sit 40 degrees apart and swell from radius 4 to 11.2, which gives the still picture a
// direction of turning.
void spinner(Brush b) {
    constexpr int kBeads = 9;
    for (int k = 0; k < kBeads; ++k)
        b.turned(360.0 * k / kBeads).paint(disc(0, -35, 4 + 0.9 * k), kGold);
}

void makersMark(Brush b) {
    wings(b.at(0, 6, 0.98), kGold);
    die(b.at(0, 4, 0.52, 14));
}

void downloadButton(Brush b) {
    // The gold box is 11 units larger than the green one both ways, so a rim of 5.5 shows all
    // round. The shadow is cast last, when the button's outline is complete.
    b.paint(box(0, -1, 164, 68, 24), kGold.plate(4));
    b.paint(box(0, -1, 153, 57, 19), kEmerald.plate(10));
    b.at(0, -1, 0.5).paint(downloadSign(), kSign.plate(8));
    b.dropShadow();
}

// A frieze: the emblem in the middle, between mirrored rows of smaller motifs.
Drawing frieze(const Finish& ground, const Drawing& emblem, const std::vector<Drawing>& flanks) {
    // Copies the finish, the emblem and the list of flanks, because addMoreGames passes
    // temporaries that are gone once the call ends.
    return [=](Brush b) {
        const Shape face = box(0, 0, kBannerWidth - 10, kBannerHeight - 10, 8);
        b.paint(face, ground.bare().sunk(6));
        b.glow(oval(0, 0, 30, 4), kHighlight, 90, 0.55f);
        b.paint(box(0, 0, kBannerWidth - 3, kBannerHeight - 3, 11) - face, kGold);
        emblem(b.scaled(0.78));
        double x = 0;
        // Flanks are listed from the middle outwards, at x = 102, 204 and 306 on both sides, the
        // left one through a mirrored brush. A fourth at 408 would fall outside the banner, whose
        // half width is 364.
        for (const Drawing& motif : flanks) {
            x += 102;
            for (const Brush& side : {b, b.mirrored()})
                motif(side.at(x, 0, 0.64));
        }
    };
}

} // namespace

void addMoreGames(Album& album) {
    const std::string folder = "moreRezudAzere/image/";
    album.panel(folder + "bgBorderUp", kBandWidth, 64, band(64, 1));
    album.panel(folder + "bgBorder", kBandWidth, 220, band(220, -1));
    album.panel(folder + "bgSelectGames", 200, 220, [](Brush b) {
        b.paint(box(0, 3, 194, 206, 12), wash(kHighlight, 0xffb03a, 0.25f));
        // The larger box less the smaller leaves a frame 3 units wide.
        b.paint(box(0, 3, 194, 206, 12) - box(0, 3, 188, 200, 9), kGold);
    });
    album.panel(folder + "logoRezudazere", 150, 56, [](Brush b) { makersMark(b.at(20, 2, 0.68)); });
    album.panel(folder + "btnGetIt", 170, 76, downloadButton);
    album.icon(folder + "btnBack", 68, [](Brush b) {
        roundel(b, kRuby);
        b.scaled(0.62).paint(backSign(), kSign.plate(8));
    });
    album.icon(folder + "icoLoading", 48, spinner);
    album.icon(folder + "new", 36, [](Brush b) {
        b.paint(star(12, 48, 37), kRuby.plate(6));
        facetedStar(b.scaled(0.6), kGold);
    });
    album.icon(folder + "korvi_100x100", 100, [](Brush b) {
        tile(b, kBlue);
        makersMark(b.scaled(0.82));
    });

    // The skull is wrapped in a lambda because default arguments are lost when a function is
    // passed as a value; foldedMap and bomb take just a Brush and can be handed over directly.
    album.panel(folder + "banner_1", kBannerWidth, kBannerHeight,
                frieze(matte(0x2a7aa8, 0x12325a), [](Brush b) { chest(b, kGold); },
                       {foldedMap, bomb, [](Brush b) { skull(b); }}));
    album.panel(folder + "banner_2", kBannerWidth, kBannerHeight,
                frieze(matte(0x6a3aa0, 0x24123f), [](Brush b) { wizardHat(b, kBlue); },
                       {[](Brush b) { potion(b, kEmerald); }, ghost, [](Brush b) { openBook(b, kRed); }}));
}

} // namespace bake::interface
