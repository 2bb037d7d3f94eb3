/*
 * Paints treasure, vessels, books, tools and buildings from back to front, with bands, cords and
 * lids often laid across the place where two parts meet. Small pieces are reused at other scales:
 * coin appears in the pile, the sack and the chest, the crown's outline is stamped on the coin,
 * and jewel is set in the ring. Where the two sides must be painted apart, a mirrored brush is
 * used in place of a twinned shape.
 */
#include "interface/motifs/goods.hpp"

namespace bake::interface {
namespace {

Shape crownShape() {
    return area("M0 -30 L15 2 L40 -18 L32 30 L0 30 Z").twinned();
}

void coinStack(Brush b, const Finish& metal, int count) {
    // Works upwards in steps of 9, so a higher coin covers most of the one below.
    for (int k = 0; k < count; ++k)
        b.paint(oval(0, -9 * k, 23, 11), metal.plate(5));
}

void writing(Brush b, const Shape& lines) {
    b.paint(lines, wash(0x7a5a3a, 0x7a5a3a, 0.75f));
}

} // namespace

void coin(Brush b, const Finish& metal) {
    b.paint(disc(0, 0, 45), metal.plate(9));
    b.paint(disc(0, 0, 33), metal.sunk(6).bare());
    // A small raised crown on the sunken face, inside a rim 12 units wide.
    b.paint(crownShape().scaled(0.58), metal.plate(5));
}

void coinPile(Brush b, const Finish& metal) {
    // The tall stack stands at the back, the short one before it, and the upright coin in front of
    // both.
    coinStack(b.at(8, 12), metal, 6);
    coinStack(b.at(-23, 28), metal, 4);
    coin(b.at(21, 21, 0.58), metal);
}

void sack(Brush b, const Finish& cloth, const Finish& metal) {
    b.paint(area("M0 -40 L9 -46 L24 -41 L12 -20 L0 -20 Z").twinned(), cloth);
    b.paint(area("M0 -24 L12 -24 C46 0 52 45 14 45 L0 45 Z").twinned(), cloth);
    // The cord covers the join between the neck, which ends at y = -20, and the belly, which
    // starts at -24.
    b.paint(line("M-14 -23 L14 -23", 7), kRed);
    coin(b.at(0, 14, 0.46), metal);
}

void chest(Brush b, const Finish& contents) {
    b.paint(area("M0 -42 L26 -42 Q42 -40 40 -6 L0 -6 Z").twinned(), kDarkWood.plate(7));
    // The outer coins come first so that the inner ones lie on top. The square of x lowers the
    // outer ones into a heap: x = 24 gives y of about -3.8, x = 9 about -10.8. The front of the
    // chest, painted next, hides their lower parts.
    for (const double x : {-24, 24, -9, 9})
        coin(b.at(x, -12 + x * x / 70, 0.32), contents);
    b.paint(area("M0 2 L43 2 L39 42 L0 42 Z").twinned(), kWood.plate(5));
    b.paint(line("M0 3 L42 3 L38 41 L0 41", 7).twinned(), kGold);
    b.paint(box(0, 13, 17, 22, 5), kGold.plate());
    b.paint(line("M0 10 L0 17", 5), kInk);
}

void crown(Brush b) {
    b.paint(crownShape(), kGold.plate(8));
    b.paint(disc(40, -20, 7).twinned() + disc(0, -31, 8), kGold);
    b.paint(box(0, 29, 72, 13, 5), kGold);
    b.paint(oval(0, 9, 7, 9), kRuby);
}

void jewel(Brush b, const Finish& stone) {
    b.paint(area("M0 -34 L24 -34 L44 -10 L0 42 Z").twinned(), stone.cut(17));
}

void fingerRing(Brush b, const Finish& band, const Finish& stone) {
    b.paint(ring(0, 13, 27, 13), band);
    b.paint(area("M0 -26 L22 -26 L13 -6 L0 -6 Z").twinned(), band.plate());
    // At this size the stone's point ends at about y = -5, just where the setting of the band
    // closes.
    jewel(b.at(0, -27, 0.52), stone);
}

void cup(Brush b, const Finish& metal) {
    // The handles go first, so that the bowl hides their ends.
    b.paint(line("M26 -30 C54 -36 46 0 16 4", 7).twinned(), metal);
    b.paint(area("M0 10 L7 10 Q5 28 19 33 L0 33 Z").twinned(), metal);
    b.paint(area("M0 -40 L30 -40 C30 -6 20 12 0 15 Z").twinned(), metal.plate(18));
    b.paint(line("M-30 -40 L30 -40", 8), metal);
    b.paint(box(0, 39, 52, 14, 4), kDarkWood.plate());
    b.paint(star(5, 14, 6).moved(0, -15), kRuby.cut());
}

void medal(Brush b, const Finish& metal, const Finish& ribbon) {
    // Two brushes paint the ribbon as separate bands, and the second crosses over the first. A
    // twinned shape would merge them into one.
    for (const Brush& side : {b, b.mirrored()})
        side.paint(area("M-32 -46 L-10 -46 L12 -4 L-10 -4 Z"), ribbon.plate());
    b.paint(disc(0, 16, 30), metal.plate(7));
    b.paint(star(5, 22, 10).moved(0, 17), metal.cut());
}

void laurel(Brush b, const Finish& leaves) {
    const Shape leaf = area("M0 38 Q6 28 22 31 Q18 47 0 42 Z");
    // Runs from the tip, at -114 degrees, down to the stem at -4, so a lower leaf overlaps the one
    // above it.
    for (int k = 5; k >= 0; --k)
        b.paint(leaf.turned(-4 - 22 * k).scaled(1.1).twinned(), leaves.cut());
}

void potion(Brush b, const Finish& liquid) {
    b.paint(box(0, -38, 17, 18, 4), kLeather);
    b.paint(disc(0, 14, 33) + box(0, -20, 22, 24), glossy(0xe4f4fb, 0x9dc0d8).plate(7));
    // The box takes away everything above y = -4, which gives the liquid a level surface. The
    // radius of 28 inside a flask of 33 leaves glass showing round it.
    b.paint(disc(0, 14, 28) - box(0, -19, 80, 30), liquid.bare());
    b.paint(line("M-13 -30 L13 -30", 7), kGold);
    b.paint(line("M-20 10 Q-19 -2 -9 -7", 5), wash(0xffffff, 0xffffff, 0.8f));
}

void closedBook(Brush b, const Finish& cover, const Drawing& emblem) {
    b.paint(box(2, 32, 68, 26, 6), cover.plate());
    // The pages go between the back cover and the front one, so a strip of them shows at the
    // bottom.
    b.paint(box(4, 33, 62, 15, 3), kParchment.plate());
    b.paint(box(0, -7, 74, 76, 6), cover.plate(6));
    b.paint(box(-31, 0, 13, 90, 6), cover);
    b.paint(area("M37 -45 L37 -27 L19 -45 Z M37 31 L19 31 L37 13 Z"), kGold.plate());
    emblem(b.at(6, -7, 0.52));
}

void openBook(Brush b, const Finish& cover) {
    b.paint(area("M0 -20 L47 -26 L47 34 L8 37 L0 41 Z").twinned(), cover.plate());
    // The mirrored brush carries the page and its writing to the left side together.
    for (const Brush& side : {b, b.mirrored()}) {
        side.paint(area("M0 -24 Q16 -40 41 -33 L41 26 Q16 21 0 33 Z"), kParchment.plate(8));
        writing(side, line("M9 -16 Q20 -23 33 -20 M9 -3 Q20 -10 33 -7 M9 10 Q20 3 33 6", 3.4));
    }
    b.paint(area("M-5 26 L5 26 L5 47 L0 42 L-5 47 Z"), kRed);
}

void scroll(Brush b) {
    b.paint(box(0, 0, 60, 72), kParchment.plate());
    writing(b, line("M-19 -16 L19 -16 M-19 -4 L19 -4 M-19 8 L2 8", 4));
    // The rollers sit on the paper's top and bottom edges, at y = -36 and 36, and hide them.
    b.paint(box(0, -36, 76, 17, 8) + box(0, 36, 76, 17, 8), kParchment);
    b.paint(disc(17, 20, 12), kRuby);
}

void padlock(Brush b) {
    // The legs end at y = 0, behind the body that starts at -11.
    b.paint(line("M-20 0 L-20 -18 C-20 -46 20 -46 20 -18 L20 0", 12), kSteel);
    b.paint(box(0, 17, 70, 56, 11), kGold.plate(8));
    b.paint(disc(0, 10, 8.5) + area("M-3 12 L3 12 L7 33 L-7 33 Z"), kInk);
}

void hourglass(Brush b) {
    const Shape glass = area("M0 -36 L26 -36 C28 -14 12 -8 6 0 C12 8 28 14 26 36 L0 36 Z").twinned();
    b.paint(glass, kIce.plate(8));
    // The second outline describes the sand: a level top, a stream 4 units wide and a heap.
    // Intersecting it with a narrowed copy of the glass keeps the sand within the curved walls.
    b.paint(glass.scaled(0.8, 1) & area("M-30 -20 L30 -20 L2 0 L2 14 L30 32 L30 40 L-30 40 L-30 32 L-2 14 L-2 0 Z"),
            wash(0xffc93c, 0xe58a1a));
    b.paint(box(0, -39, 68, 12, 5) + box(0, 39, 68, 12, 5), kWood);
}

void anvil(Brush b) {
    b.paint(area("M-47 -18 L-20 -18 L-20 -23 L44 -23 L44 -8 Q18 -4 18 12 L34 24 L34 33 L-26 33 L-26 24 L-10 12 "
                 "Q-10 0 -20 -2 Q-38 -4 -47 -18 Z"),
            kIron.cut(6));
}

void spanner(Brush b) {
    // Sums and cuts run from left to right, so both cuts go through the finished union: the box
    // opens the jaws at the top, and the small disc makes the hole in the handle.
    b.paint(disc(0, -30, 23) + line("M0 -20 L0 36", 16) + disc(0, 38, 13) - box(0, -46, 19, 36, 4) - disc(0, 38, 5),
            kSteel.plate(6));
}

void bomb(Brush b) {
    b.paint(line("M14 -22 Q20 -42 32 -34", 5), kParchment);
    b.turned(30).paint(box(0, -22, 22, 16, 3), kIron.plate());
    // The body follows the neck and covers its root.
    b.paint(disc(-5, 12, 34), kDarkIron);
    b.paint(star(7, 14, 6).moved(34, -34), kAmber.cut());
}

void horn(Brush b) {
    const Shape body = area("M-46 -14 C-30 20 6 14 14 -34 L44 -20 C30 46 -40 46 -46 -14 Z");
    b.paint(body, kBone);
    // The bands are drawn too long and clipped to the body, so they end exactly at its curved
    // edge.
    b.paint(body & line("M-14 0 L-22 40 M4 -6 L36 22", 8), kGold.plate());
    b.at(29, -27, 1, 25).paint(oval(0, 0, 20, 9), kGold.plate());
    b.at(29, -27, 1, 25).paint(oval(0, 0, 14, 4.5), kInk);
}

void die(Brush b) {
    b.paint(box(0, 0, 74, 74, 15), kBone.plate(10));
    // Four pips around the middle and one in it show a five.
    b.paint(disc(19, 19, 7.5).around(4) + disc(0, 0, 7.5), kRed.sunk().bare());
}

void cottage(Brush b) {
    b.paint(box(23, -26, 12, 26, 2), kStone.plate());
    b.paint(area("M0 -32 L32 -2 L32 42 L0 42 Z").twinned(), kParchment.plate());
    // A single bent line serves as the roof, covering the gable's edges and the foot of the
    // chimney.
    b.paint(line("M-39 4 L0 -34 L39 4", 15), kRed);
    b.paint(area("M-11 42 L-11 20 Q0 4 11 20 L11 42 Z"), kWood.plate());
    b.paint(disc(0, -5, 6), kAmber);
}

void tower(Brush b) {
    b.paint(area("M0 -20 L22 -20 L28 45 L0 45 Z").twinned(), kStone.plate(12));
    b.paint(line("M-22 0 L22 0 M-24 16 L24 16 M-8 0 L-8 -12 M10 0 L10 16", 2), wash(0x5c5560, 0x5c5560, 0.6f));
    // The two boxes cut 12 units down into the top, which leaves three battlements.
    b.paint(box(0, -28, 66, 32, 3) - box(13, -42, 11, 20).twinned(), kStone.plate(5));
    b.paint(area("M-11 45 L-11 27 Q0 11 11 27 L11 45 Z"), kDarkWood.plate());
}

void stall(Brush b) {
    b.paint(line("M34 -20 L34 40", 6).twinned(), kDarkWood);
    b.paint(disc(-19, 15, 10), kRuby);
    b.paint(disc(19, 15, 10), kEmerald);
    b.paint(disc(0, 13, 11), kAmber);
    // The counter comes after the wares and hides their lower edges, so they seem to stand behind
    // it.
    b.paint(box(0, 32, 82, 24, 3), kWood.plate());
    const Shape stripe = area("M-6 -42 L6 -42 L9 -16 L-9 -16 Z") + disc(0, -16, 9);
    // An odd k gives a remainder of 1 or -1, and both count as true, so the stripes run red,
    // white, red, white, red. The turn of -7 degrees per step spreads their lower ends outwards.
    for (int k = -2; k <= 2; ++k)
        b.at(15.5 * k, 2, 1, -7 * k).paint(stripe, (k % 2 ? kWhite : kRed).plate(6));
}

void gravestone(Brush b) {
    b.paint(area("M0 -44 C22 -44 30 -30 30 -14 L30 36 L0 36 Z").twinned(), kStone.plate(7));
    b.paint(line("M0 -26 L0 14 M-13 -12 L13 -12", 7), matte(0x5c5560, 0x4a4450).sunk().bare());
    // The grass is painted last to cover the foot of the stone.
    b.paint(area("M0 28 Q34 26 44 44 L0 44 Z").twinned(), kGreen);
}

void foldedMap(Brush b) {
    b.paint(area("M-44 -28 L-15 -38 L15 -28 L44 -38 L44 28 L15 38 L-15 28 L-44 38 Z"), kParchment.plate());
    // Darkens the middle panel so that the folds show; route and cross are drawn over it.
    b.paint(area("M-15 -38 L15 -28 L15 38 L-15 28 Z"), wash(0x7a5a3a, 0x7a5a3a, 0.22f));
    writing(b, line("M-33 20 C-20 -26 0 30 14 -2", 4));
    b.paint(line("M17 -21 L33 -5 M33 -21 L17 -5", 6), kRed);
}

} // namespace bake::interface
