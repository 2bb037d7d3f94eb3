// Window frames, bars and icon frames. A tile or a cap is a window onto a piece that runs off the picture.
#include "core/noise.hpp"
#include "interface/album.hpp"
#include "interface/motifs/fittings.hpp"

namespace bake::interface {
namespace {

constexpr double kLong = 400; // runs off every tile
constexpr int kEdgeTile = 32;

// Draws a frame's top edge with its outer side along y = 0.
void windowEdge(Brush b) {
    // Spans y from 0.8 to 12.4, and the gold strip ends at 12.5. The arms of the corner plate run
    // from 0.8 to 12.6, so they cover the joint; change these numbers together.
    b.paint(box(0, 6.6, kLong, 11.6), kWood.plate(3));
    b.paint(box(0, 11.3, kLong, 2.4), kGold);
}

void windowCorner(Brush b) {
    b.paint(area("M4 0.8 L25.2 0.8 L25.2 12.6 L12.6 12.6 L12.6 25.2 L0.8 25.2 L0.8 4 Z"), kDarkIron.cut(2));
    b.paint(disc(20, 6.7, 2.1) + disc(6.7, 20, 2.1), kSteel);
    // A star of two points with equal radii is a square standing on its corner.
    b.paint(star(2, 6.6, 6.6).moved(7.4, 7.4), kGold.cut());
}

void screenEdge(Brush b) {
    // Starts at y = -2, above the picture, so the outer side shows no border of its own. The
    // corner plate begins at -2 for the same reason.
    b.paint(box(0, 3, kLong, 10), kDarkWood.plate(2.5));
    b.paint(box(0, 8, kLong, 1.8), kBronze);
}

void screenCorner(Brush b) {
    b.paint(area("M-2 -2 L17.2 -2 L17.2 9.4 Q11 11 9.4 17.2 L-2 17.2 Z"), kDarkIron.cut(1.6));
    b.paint(disc(6.6, 6.6, 3.2), kGold);
}

void addFrame(Album& album, const std::string& stem, int thickness, const Drawing& edge, const Drawing& corner) {
    // The brush starts at the centre of the picture, so moving it back by half the thickness, 13
    // for a frame of 26, brings y = 0 to the top border. The corner needs the same shift in x.
    const double half = thickness / 2.0;
    album.panel(stem + "_m", kEdgeTile, thickness, [=](Brush b) { edge(b.at(0, -half)); });
    album.panel(stem + "_c", thickness, thickness, [=](Brush b) { corner(b.at(-half, -half)); });
}

// The back wall of the city's windows: dim masonry that falls away into the dark at its edges.
constexpr int kWallWidth = 600, kWallHeight = 270;

void stoneWall(Brush b) {
    constexpr int kStone = 60, kCourse = 27;
    b.paint(box(0, 0, 2 * kWallWidth, 2 * kWallHeight), matte(0x0c0d14, 0x0c0d14).bare());
    // The extra column fills the right end of the even rows. Their stones are centred from -300 to
    // 300; without the last one, the row would stop at 270. Odd rows are shifted by half a stone.
    for (int row = 0; row < kWallHeight / kCourse; ++row)
        for (int column = 0; column <= kWallWidth / kStone; ++column) {
            // A multiple of 0x010101 lightens the three channels alike: three steps turn 0x191c2a
            // into 0x1c1f2d.
            const unsigned tone = 0x191c2a + 0x010101 * unsigned(7 * hashed(column, row));
            const double x = kStone * (column + 0.5 * (row % 2)) - kWallWidth / 2;
            const double y = kCourse * (row + 0.5) - kWallHeight / 2;
            // Stones are 1.5 units smaller than their cell, and the dark ground shows through as
            // joints.
            b.paint(box(x, y, kStone - 1.5, kCourse - 1.5, 3), matte(tone, tone - 0x030303).plate(2).bare());
        }
    b.glow(disc(0, -40, 10), 0xffc890, 300, 0.07f);
    // The glowing shape is what lies outside the wall's rounded outline, so its black spreads
    // inwards from the borders.
    b.glow(box(0, 0, 2 * kWallWidth, 2 * kWallHeight) - box(0, 0, kWallWidth, kWallHeight, 30), 0x000000, 90, 0.8f);
}

// A bar is drawn from its left end at x = 0 towards the right.
struct Bar {
    std::string stem;
    // The cap must hold whatever changes along the bar, because the middle piece is cut far from
    // the end and repeats. The ribbon's tail, for one, reaches x = 30 and its cap is 30 wide.
    int cap, middle, height;
    Drawing draw;
};

Shape slab(double from, double height, double corner) {
    // The left end lies at `from`; the right end falls far outside the picture, so its corners do
    // not show.
    return box(from + kLong / 2, 0, kLong, height, corner);
}

void addBar(Album& album, const Bar& bar) {
    album.panel(bar.stem + "_l", bar.cap, bar.height, [=](Brush b) { bar.draw(b.at(-bar.cap / 2.0, 0)); });
    // Looks at the stretch around x = 200: a middle of 44 units shows 178 to 222, well away from
    // both ends.
    album.panel(bar.stem + "_m", bar.middle, bar.height, [=](Brush b) { bar.draw(b.at(-kLong / 2, 0)); });
    // Mirroring comes before the shift, so the same left end appears at the right border.
    album.panel(bar.stem + "_r", bar.cap, bar.height, [=](Brush b) { bar.draw(b.mirrored().at(-bar.cap / 2.0, 0)); });
}

void titleBar(Brush b) {
    b.paint(area("M1 0 L13 -18 L400 -18 L400 18 L13 18 Z"), kGold.plate(2.5));
    b.paint(area("M5.5 0 L15 -14.5 L400 -14.5 L400 14.5 L15 14.5 Z"), matte(0x9c2a26, 0x59141b).sunk(3));
}

void priceBar(Brush b) {
    b.paint(slab(1, 33, 12), kGold.plate(2));
    b.paint(slab(3.6, 27.8, 9.5), matte(0x2b1c18, 0x4d3220).sunk(3));
}

void goldRibbon(Brush b) {
    // The notched tail goes first, so the ribbon, which begins at x = 10, lies over it.
    b.paint(area("M1 -9 L30 -9 L30 17 L1 17 L7 4 Z"), matte(0xd99a26, 0xa8681a).plate(2));
    b.paint(slab(10, 29, 3).moved(0, -2), matte(0xffe9a0, 0xf0b840).plate(3));
}

void listBar(Brush b) {
    b.paint(slab(1, 55, 7), kBronze.plate(1.5));
    b.paint(slab(3, 51, 5), matte(0x4d3a30, 0x281c1c).plate(3));
}

void listBarLit(Brush b) {
    b.paint(slab(1, 55, 7), wash(kHighlight, 0xffb03a, 0.22f));
    // The rim is 2.6 units wide at the end and along the sides, as (55 - 49.8) / 2 is 2.6 too. The
    // outline matches that of listBar, so the two can be laid over one another.
    b.paint(slab(1, 55, 7) - slab(3.6, 49.8, 4.4), wash(0xfffbe0, kHighlight));
}

void rosterPlank(Brush b) {
    b.paint(slab(2, 54, 22), kDarkIron.plate(2.5));
    b.paint(slab(6, 46, 18), kWood.plate(4));
    b.paint(disc(16, 0, 4.5), kGold);
}

void iconFrame(Brush b) {
    b.paint(box(0, 0, 64, 64, 7), matte(0x33405e, 0x1d2236).sunk(5).bare());
    b.glow(disc(0, 0, 4), 0x8fb0dc, 30, 0.5f);
    // The opening of 60 is smaller than the well of 64, so the frame covers the well's border by 2
    // units.
    b.paint(box(0, 0, 68, 68, 9) - box(0, 0, 60, 60, 5.5), kBronze);
    b.paint(area("M21 -34 L28 -34 Q34 -34 34 -28 L34 -21 L30 -24 Q29 -29 24 -30 Z").around(4), kGold);
}

void iconFrameLit(Brush b) {
    b.paint(box(0, 0, 62, 62, 6), wash(kHighlight, 0xffb03a, 0.14f));
    // At a scale of 0.7 the outer 97 becomes 67.9 and the inner 87 becomes 60.9, which fits the
    // bronze frame of 68 and 60.
    highlight(b.scaled(0.7), box(0, 0, 97, 97, 13) - box(0, 0, 87, 87, 8));
}

void hubButton(Brush b) {
    roundel(b, kDarkWood);
    b.paint(disc(0, 43.5, 3.2).turned(45).around(4), kSteel);
}

} // namespace

void addFrames(Album& album) {
    addFrame(album, "image/gui/bg_in", 26, windowEdge, windowCorner);
    addFrame(album, "image/gui/bg_out", 18, screenEdge, screenCorner);

    album.panel("image/gui/stone_wall", kWallWidth, kWallHeight, stoneWall);

    addBar(album, {"image/gui/bar_title", 18, 44, 40, titleBar});
    addBar(album, {"image/price_bar", 14, 20, 36, priceBar});
    addBar(album, {"image/bar_gold", 30, 20, 36, goldRibbon});
    addBar(album, {"image/black_bar", 8, 24, 58, listBar});
    addBar(album, {"image/black_baro", 8, 24, 58, listBarLit});
    // The plank has a start and a middle but no right cap, so it does not go through addBar. The
    // shift of -48 is half of the 96 and puts the left end at the border.
    album.panel("image/gui_castle/gui_bar_start", 96, 58, [](Brush b) { rosterPlank(b.at(-48, 0)); });
    album.panel("image/gui_castle/gui_bar_mid", 25, 58, [](Brush b) { rosterPlank(b.at(-kLong / 2, 0)); });

    album.panel("image/_ico_def", 70, 70, iconFrame);
    album.panel("image/_ico_over", 70, 70, iconFrameLit);
    album.icon("image/gui_castle/gui_end_ico_back", 80, hubButton);
    album.icon("image/gui_castle/gui_end_ico_back_over", 80, [](Brush b) { highlight(b, ring(0, 0, 42, 6)); });
    album.icon("image/gui_map/lvl_bg", 62, [](Brush b) { roundel(b, matte(0xfff8e0, 0xf0dcae)); });
}

} // namespace bake::interface
