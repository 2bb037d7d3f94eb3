/*
 * Paints the mounts for buttons and badges, and builds the signs they carry. The signs are
 * returned as plain shapes, so the caller chooses finish, size and place, or cuts them out of
 * something else. Several signs are made from others, so a change to one outline can reach further
 * than its own function.
 */
#include "interface/motifs/fittings.hpp"

namespace bake::interface {

void roundel(Brush b, const Finish& face, const Finish& rim) {
    b.paint(disc(0, 0, 42), face.plate(14).bare());
    b.glow(disc(0, -6, 4), 0xffffff, 34, 0.2f);
    // The rim is laid over the outer edge of the face and hides it.
    b.paint(ring(0, 0, 43.5, 8), rim);
}

void tile(Brush b, const Finish& face, const Finish& rim) {
    b.paint(box(0, 0, 90, 90, 15), face.sunk(8).bare());
    b.glow(disc(0, 0, 8), 0xffffff, 40, 0.35f);
    // The frame's opening is 85 wide and the face 90, so they overlap by 2.5 on each side and no
    // gap can show.
    b.paint(box(0, 0, 96, 96, 18) - box(0, 0, 85, 85, 13), rim);
}

void highlight(Brush b, const Shape& rim) {
    b.glow(rim, kHighlight, 9, 0.85f);
    b.paint(rim, wash(0xfffbe0, 0xffe27a));
}

Shape playSign() {
    const char* const outline = "M-20 -32 L34 0 L-20 32 Z";
    // The line of width 12 along the outline thickens the triangle by 6 on the outside and softens
    // its corners.
    return area(outline) + line(outline, 12);
}

Shape pauseSign() {
    return box(19, 0, 24, 72, 6).twinned();
}

// The bar of minusSign is the base here, and crossSign and the pad cut into gamepadSign follow
// from this one in turn.
Shape plusSign() {
    return minusSign() + minusSign().turned(90);
}

Shape minusSign() {
    return box(0, 0, 80, 24, 8);
}

Shape crossSign() {
    return plusSign().turned(45).scaled(1.05);
}

Shape tickSign() {
    return line("M-30 3 L-10 25 L30 -24", 23);
}

Shape backSign() {
    return area("M-44 0 L-2 -38 L-2 -15 L38 -15 L38 15 L-2 15 L-2 38 Z");
}

Shape downloadSign() {
    // A quarter turn back makes the left arrow point down. Shrunk and raised by 12, its tip ends
    // near y = 23, clear of the tray below.
    return backSign().turned(-90).scaled(0.8).moved(0, -12) + line("M-34 24 L-34 38 L34 38 L34 24", 11);
}

Shape gearSign() {
    // The teeth start inside the disc so that they join it, and the hole is cut after the union.
    return disc(0, 0, 33) + area("M-10 -28 L-7 -46 L7 -46 L10 -28 Z").around(8) - disc(0, 0, 14);
}

Shape speakerSign() {
    return area("M-44 -15 L-26 -15 L0 -38 L0 38 L-26 15 L-44 15 Z") +
           line("M13 -14 Q23 0 13 14 M26 -29 Q47 0 26 29", 9);
}

Shape noteSign() {
    return oval(-24, 28, 16, 13) + oval(20, 20, 16, 13) +
           area("M-18 28 L-18 -33 L36 -44 L36 20 L26 20 L26 -22 L-8 -15 L-8 28 Z");
}

Shape gamepadSign() {
    // The body is twinned before the cuts, so the pad appears on the left alone and the two
    // buttons on the right.
    return area("M0 -24 L26 -26 C44 -24 54 30 38 31 C28 31 24 14 14 14 L0 14 Z").twinned() -
           plusSign().scaled(0.27).moved(-24, -6) - disc(19, -2, 5) - disc(30, -11, 5);
}

Shape listSign() {
    return line("M-30 -26 L30 -26 M-30 0 L30 0 M-30 26 L30 26", 15);
}

} // namespace bake::interface
