/*
 * Paints the signs of the elements, light and magic from simple shapes and short outlines. Within
 * a function the order of calls is the order of layers: glows come first so that solid shapes
 * cover their middle, and highlights or inner details come last. Many outlines describe only the
 * right half and are completed by twinned, so their straight side must lie on x = 0.
 */
#include "interface/motifs/magic.hpp"

namespace bake::interface {

void facetedStar(Brush b, const Finish& finish) {
    b.paint(star(5, 49, 23).moved(0, 4), finish.cut());
}

void sparkle(Brush b, unsigned colour) {
    b.glow(disc(0, 0, 10), colour, 45, 0.9f);
    b.paint(star(4, 46, 11), kGleam);
}

void rays(Brush b, unsigned colour) {
    b.glow(star(12, 48, 22), colour, 9, 0.7f);
    b.glow(disc(0, 0, 14), 0xfffbe6, 30, 0.8f);
}

void burst(Brush b) {
    b.paint(star(9, 48, 26).turned(8), glossy(0xff7a2a, 0xd92a1c).cut());
    // Nine points stand 40 degrees apart, so 28 against 8 turns the inner star by half a step and
    // its tips fall on the outer star's notches.
    b.paint(star(9, 29, 15).turned(28), wash(0xfff8c0, 0xffc83c));
}

void orb(Brush b, const Finish& glass) {
    b.glow(disc(0, 0, 32), glass.top, 22, 0.8f);
    b.paint(disc(0, 0, 34), glass);
    b.glow(disc(3, 6, 3), 0xffffff, 24, 0.7f);
}

void flame(Brush b, const Finish& fire) {
    const Shape tongue = area("M2 -48 C6 -26 20 -24 22 -8 Q29 -13 29 -22 C46 6 38 45 0 45 C-36 45 -44 10 -26 -16 "
                              "Q-24 -6 -18 -3 C-22 -22 -10 -38 2 -48 Z");
    b.paint(tongue, fire.plate(10));
    // The same outline, mirrored and shrunk, makes the core. Its foot lands at 45 * 0.6 + 15 = 42,
    // just inside the outer foot at 45.
    b.paint(tongue.scaled(-0.58, 0.6).moved(0, 15), wash(0xffd23c, 0xfffbd8, 0.92f));
}

void bolt(Brush b) {
    b.paint(area("M-2 -47 L28 -47 L11 -13 L32 -13 L-20 49 L-5 7 L-28 7 Z"), glossy(0xfffbb0, 0xffc21e).cut());
}

void cloud(Brush b, const Finish& vapour) {
    // The outer discs end at y = 24 (6 + 18 and 9 + 15), level with the box's lower side, which
    // gives the cloud a flat base.
    b.paint(disc(-27, 6, 18) + disc(-6, -9, 24) + disc(18, -4, 19) + disc(30, 9, 15) + box(0, 12, 60, 24), vapour);
}

void whirlwind(Brush b) {
    constexpr struct {
        double x, y, width;
    } kCoils[] = {{2, 39, 8}, {8, 27, 14}, {6, 13, 21}, {-2, -1, 28}, {-4, -16, 36}, {0, -31, 44}};
    // Runs from the narrow foot upwards, so each wider coil overlaps the one below it.
    for (const auto& coil : kCoils)
        b.paint(oval(coil.x, coil.y, coil.width, 7 + coil.width / 7), kIce);
    b.paint(oval(0, -33, 30, 5), wash(0x3c7fb8, 0x7cc4ea));
}

void snowflake(Brush b) {
    b.paint(line("M0 0 L0 -42 M-12 -35 L0 -24 L12 -35", 7.5).around(6), kIce);
    b.paint(star(6, 17, 10), kIce.cut());
}

void droplet(Brush b, const Finish& liquid) {
    b.paint(area("M0 -47 C10 -22 32 -6 32 16 C32 34 18 45 0 45 Z").twinned(), liquid);
}

void heart(Brush b, const Finish& finish) {
    b.paint(area("M0 -20 C10 -46 46 -40 45 -10 C44 12 18 28 0 43 Z").twinned(), finish);
}

void healingCross(Brush b, const Finish& finish) {
    b.paint(box(0, 0, 30, 84, 7) + box(0, 0, 84, 30, 7), finish.plate(11));
}

void ankh(Brush b, const Finish& finish) {
    // The operators work from left to right, so the hole is cut from the loop alone before the
    // arms and stem are added.
    b.paint(oval(0, -26, 18, 21) - oval(0, -27, 8, 11) + area("M0 -8 L30 -11 L30 6 L6 3 L10 47 L0 47 Z").twinned(),
            finish);
}

void leaf(Brush b) {
    b.paint(area("M0 -47 C34 -20 38 22 0 34 Z").twinned(), kEmerald.cut());
    b.paint(line("M0 -24 L0 46 M0 18 L15 4 M0 0 L12 -13", 3.5).twinned(), wash(0x1c6a30));
}

void wings(Brush b, const Finish& feathers) {
    b.paint(area("M6 14 L10 0 L40 8 Q34 20 26 19 Q20 30 6 14 Z").twinned(), feathers);
    b.paint(area("M6 6 L14 -10 L47 -12 Q44 8 20 12 Z").twinned(), feathers);
    b.paint(area("M4 6 C4 -22 28 -20 48 -38 C50 -12 34 -4 18 0 Z").twinned(), feathers);
}

void halo(Brush b) {
    b.glow(oval(0, 0, 36, 12), 0xffe680, 16, 0.7f);
    b.paint(oval(0, 0, 42, 17) - oval(0, -1, 28, 7), kSunsteel);
}

void pointer(Brush b, const Finish& finish) {
    b.paint(area("M0 -45 L40 2 L16 2 L16 42 L0 42 Z").twinned(), finish.cut(10));
}

void cycle(Brush b, const Finish& finish) {
    b.paint((line("M-33 -8 C-26 -36 10 -42 24 -24", 11) + area("M40 -36 L40 -4 L9 -11 Z")).around(2), finish.plate(5));
}

void crosshair(Brush b, const Finish& finish) {
    b.paint(ring(0, 0, 33, 7), finish);
    // The ticks run from 18 to 47 and cross the ring, which covers 29.5 to 36.5.
    b.paint(area("M0 -18 L9 -47 L-9 -47 Z").around(4), finish.cut());
}

} // namespace bake::interface
