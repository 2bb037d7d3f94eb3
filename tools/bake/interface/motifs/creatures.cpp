/*
 * Paints faces, limbs and beasts, mostly from back to front: ears, horns and hair come before the
 * head so that it hides their roots, and eyes, mouths and noses follow on top. Parts joined with +
 * are painted as one shape, while parts that should stand out from one another get a paint call of
 * their own. The four monster faces share glare for their eyes, and troop is built from soldier.
 */
#include "interface/motifs/creatures.hpp"

namespace bake::interface {
namespace {

// A pair of scowling eyes.
void glare(Brush b, unsigned colour) {
    // Both colours of the finish are the same and the edge is flat, so the eyes stay one even
    // colour. The ink brows above slope down towards the nose, which makes the scowl.
    b.paint(area("M5 2 L23 -7 Q24 8 13 7 Z").twinned(), matte(colour, colour).shaped(Edge::flat, 0));
    b.paint(disc(14, 2, 3).twinned() + line("M4 0 L25 -10", 4).twinned(), kInk);
}

} // namespace

void skull(Brush b, const Finish& bone, unsigned eyes) {
    b.paint(area("M0 -43 C46 -43 46 4 33 16 L22 22 L20 41 L0 43 Z").twinned(), bone.plate(16));
    b.paint(oval(16, -1, 11, 12).twinned() + area("M0 11 L6 24 L-6 24 Z") + line("M7 32 L7 42", 3).twinned(), kInk);
    // An eyes value of 0 means empty sockets, so pure black cannot be asked for as a glow. The
    // glow follows the ink because it has to shine on top of the sockets.
    if (eyes) b.glow(disc(16, 0, 4.5).twinned(), eyes, 9);
}

void crossedBones(Brush b) {
    // One knob is twinned into a pair at the lower end, and around(2) repeats the pair at the
    // other.
    const Shape bone = box(0, 0, 11, 92) + disc(6, 46, 8).twinned().around(2);
    for (const double angle : {-48, 48})
        b.paint(bone.turned(angle), kBone);
}

void eye(Brush b, const Finish& iris) {
    // The curves peak halfway to their control points, at y = -26 and 26, so the iris of radius 21
    // fits between the lids.
    const Shape lids = area("M-47 0 Q0 -52 47 0 Q0 52 -47 0 Z");
    b.paint(lids, kWhite.plate(10));
    b.paint(disc(0, 0, 21), iris);
    b.paint(oval(0, 0, 7, 13), kInk);
    b.paint(disc(-7, -8, 4.5), kGleam);
}

void hand(Brush b, const Finish& skin) {
    // Fingers, thumb and palm are merged before painting, so the relief follows the outline of the
    // whole hand and no seams show at the knuckles.
    b.paint(line("M-13 4 L-19 -31 M0 0 L-2 -40 M12 2 L15 -35 M20 10 L31 -20 M-14 24 L-34 2", 12.5) +
                box(3, 18, 45, 46, 18) + box(3, 38, 30, 18, 4),
            skin.plate(8));
}

void fist(Brush b) {
    b.paint(box(0, 30, 38, 32, 4), kSkin.plate(10));
    b.paint(box(0, -2, 66, 52, 18), kSkin.plate(12));
    // The fingers are painted singly to keep an edge between them, from right to left, so that
    // each overlaps its right neighbour. For k = 0 and 3 the remainder is 0, which sets the two
    // outer fingers 3 units lower than the inner ones.
    for (int k = 3; k >= 0; --k)
        b.paint(box(-25 + 17 * k, k % 3 ? -24 : -21, 17, 36, 8), kSkin);
    b.paint(line("M-28 4 L2 1", 17), kSkin);
    // The cuff covers the lower part of the wrist.
    b.paint(box(0, 37, 48, 18, 4), kLeather.plate());
    b.paint(disc(13, 37, 4).twinned(), kSteel);
}

void footprint(Brush b, const Finish& finish) {
    b.paint(area("M-24 -12 C-16 -26 30 -20 28 2 C26 18 18 24 16 36 C12 52 -14 50 -12 32 C-8 14 -30 8 -24 -12 Z") +
                oval(-19, -34, 10, 12) + disc(1, -34, 7.5) + disc(17, -29, 7) + disc(30, -19, 6),
            finish.plate(8));
}

void soldier(Brush b, const Finish& tunic) {
    b.paint(area("M0 6 C28 6 36 22 37 45 L0 45 Z").twinned(), tunic);
    b.paint(disc(0, -10, 24), kSkin.plate(12));
    b.paint(area("M0 -45 Q27 -40 28 -14 L4 -16 L0 -8 Z").twinned(), kSteel);
    b.paint(disc(10, -6, 3.6).twinned(), kInk);
}

void troop(Brush b) {
    soldier(b.at(-24, -10, 0.62), kGreen);
    soldier(b.at(24, -10, 0.62), kRed);
    // The middle soldier is larger, lower and painted last, so he stands in front of the other
    // two.
    soldier(b.at(0, 9, 0.8), kBlue);
}

void claws(Brush b) {
    const Finish hide = matte(0x86bf48, 0x3f7a30);
    b.paint(area("M0 -2 L26 -2 Q32 22 17 30 L19 46 L0 46 Z").twinned(), hide);
    // The order -1, 1, 0 leaves the middle finger on top. The same k spreads the fingers sideways
    // by 13 units and tilts them outwards by 23 degrees.
    for (const int k : {-1, 1, 0}) {
        const Brush finger = b.at(13 * k, 16, 1, 23 * k);
        // The talon goes before its finger, which reaches up to y = -35 and so hides the talon's
        // base at -30.
        finger.paint(area("M-8 -30 Q-9 -52 7 -63 Q4 -46 8 -30 Z"), kBone);
        finger.paint(box(0, -19, 20, 32, 10), hide);
    }
    b.paint(box(0, 40, 46, 13, 4), kDarkIron.plate());
}

void carapace(Brush b) {
    const Finish hide = glossy(0x7fb04a, 0x35672f);
    b.paint(star(9, 49, 30), kBone.cut());
    b.paint(disc(0, 0, 37), hide);
    // A three-pointed star whose two radii are equal is a hexagon. Six of them ring the middle at
    // a distance of 24 and could reach 38, so they are clipped to radius 35 to stay on the shell
    // of 37.
    b.paint(star(3, 14, 14).moved(0, -24).around(6) & disc(0, 0, 35), hide.cut(6));
    b.paint(star(3, 13, 13), hide.cut(6));
}

void ratFace(Brush b) {
    const Finish fur = matte(0xa99a92, 0x6c5d5c), pink = matte(0xf7b0ae, 0xdd7f88);
    b.paint(disc(28, -25, 19).twinned(), fur.plate(6));
    b.paint(disc(28, -25, 11).twinned(), pink.sunk().bare());
    // The teeth are painted before the head, so just their lower ends show beneath the chin.
    b.paint(box(5, 38, 9, 17, 2).twinned(), kBone.plate());
    b.paint(area("M0 -28 C40 -28 38 8 10 33 L0 35 Z").twinned(), fur);
    glare(b.at(0, -3, 0.9), 0xff4a38);
    b.paint(line("M14 22 L42 15 M14 26 L40 30", 2).twinned(), wash(0xf0e8dc));
    b.paint(oval(0, 26, 8, 6), pink);
}

void goblinFace(Brush b) {
    const Finish skin = matte(0xa5d64c, 0x569a2e);
    b.paint(area("M22 -12 L49 -26 Q46 6 24 12 Z").twinned(), skin);
    // The tuft goes behind the head, whose skin covers its straight lower edge.
    b.paint(area("M-9 -26 L-8 -42 L-1 -36 L5 -48 L10 -26 Z"), kBlack);
    b.paint(area("M0 -32 C40 -32 36 26 12 40 L0 42 Z").twinned(), skin);
    glare(b.at(0, -5), 0xffe040);
    b.paint(area("M-19 18 Q0 26 19 18 Q12 34 0 34 Q-12 34 -19 18 Z"), kInk);
    b.paint(area("M6 32 L14 28 L12 17 Z").twinned(), kGleam);
    b.paint(oval(0, 9, 6, 9), skin);
}

void trollFace(Brush b, const Finish& hide) {
    b.paint(star(7, 30, 15).moved(0, -20), kRed.cut());
    b.paint(oval(36, -6, 9, 12).twinned(), hide);
    b.paint(box(0, 0, 66, 64, 26), hide);
    glare(b.at(0, -10), 0xffc83c);
    // The jaw is a separate box over the lower face, which gives it an edge of its own. Mouth and
    // tusks must come after it.
    b.paint(box(0, 28, 76, 34, 16), hide);
    b.paint(line("M-20 24 Q0 19 20 24", 4), kInk);
    b.paint(area("M16 26 L28 26 Q33 14 28 2 Q24 16 16 26 Z").twinned(), kBone);
    b.paint(oval(0, 6, 11, 8), hide);
}

void devilFace(Brush b) {
    b.paint(area("M12 -22 Q30 -28 30 -48 Q50 -24 28 -6 Z").twinned(), kBone);
    b.paint(area("M0 -30 C44 -30 38 24 10 38 L0 48 Z").twinned(), kRuby);
    glare(b.at(0, -3), 0xffe040);
    b.paint(area("M-20 15 Q0 24 20 15 Q10 32 0 32 Q-10 32 -20 15 Z"), kInk);
    b.paint(area("M6 19 L15 17 L11 27 Z").twinned(), kGleam);
}

void sheep(Brush b) {
    b.paint(line("M-12 16 L-12 38 M22 16 L22 38", 9), kBlack);
    // Eight discs around a larger one make the curls. Scaling precedes the move, so the fleece is
    // stretched about its own centre and then shifted behind the head.
    b.paint((disc(0, -20, 13).around(8) + disc(0, 0, 22)).scaled(1.15, 0.9).moved(6, -2), kWhite);
    b.paint(oval(-27, -6, 15, 18) + oval(-27, -14, 22, 5), matte(0x756a80, 0x3a3244));
    b.paint(oval(-27, -23, 12, 8), kWhite);
    // Twinned about x = 0 and then moved to the head; moving first would put the second eye on the
    // far side of the picture.
    b.paint(disc(6, 0, 3.4).twinned().moved(-27, -7), kGleam);
}

void snail(Brush b) {
    const Finish flesh = matte(0xe4e69a, 0xa5ac58);
    b.paint(line("M-34 -4 L-42 -24 M-30 -4 L-26 -26", 5) + line("M-32 0 Q-36 30 -14 30 L40 31", 17), flesh);
    // The shell covers the back of the body, which runs on underneath as one thick line.
    b.paint(disc(10, -2, 31), kBronze);
    b.paint(line("M12 -2 C2 -8 0 10 12 10 C30 8 26 -18 8 -18 C-12 -16 -14 10 -2 22", 4), wash(0x6a3418));
    b.paint(disc(-35, 0, 3), kInk);
}

void ghost(Brush b) {
    b.paint(area("M0 -45 C36 -45 32 0 38 42 L24 31 L13 45 L0 33 Z").twinned(), matte(0xf2fff6, 0x8fdcc0));
    b.paint(oval(12, -14, 6.5, 9).twinned() + oval(0, 9, 6, 9), kInk);
}

} // namespace bake::interface
