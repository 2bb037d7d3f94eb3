/*
 * Paints weapons, armour and a few emblems in layers, where a later paint call covers an earlier
 * one, so the order of calls decides what lies in front. Many outlines give just the right half,
 * starting and ending at x = 0, and twinned() adds the mirrored left half. The graded pieces fetch
 * their materials from makeOf and then compare the grade with thresholds to change an outline or
 * add a part. Nothing is kept between calls: the brush comes by value, and at() yields a shifted
 * one for a part.
 */
#include "interface/motifs/arms.hpp"

#include "interface/motifs/goods.hpp"

#include <array>

namespace bake::interface {
namespace {

// Shared by cuirass and jerkin. It ends at y = 28, below the belt at 22, and both garments start
// their skirts at 22 so that torso and belt cover the join.
Shape torso() {
    return area("M0 -27 Q9 -27 12 -37 L27 -33 Q25 -14 31 -8 Q29 8 22 22 L22 28 L0 28 Z").twinned();
}

void belt(Brush b, const Finish& strap, const Finish& buckle) {
    b.paint(box(0, 22, 49, 9, 3), strap.plate());
    // Cutting the small box out of the large one lets the strap show through the buckle.
    b.paint(box(0, 22, 14, 13, 3) - box(0, 22, 6, 5, 1), buckle);
}

} // namespace

// The row number is the grade, so raising kTopGrade calls for a new row. A grade outside 0 to 6
// makes at() throw std::out_of_range, which also guards the graded drawings, as they call this
// first.
Make makeOf(int grade) {
    static constexpr std::array<Make, kTopGrade + 1> kMakes{{{kRust, kIron, kIron},
                                                             {kIron, kIron, kIron},
                                                             {kSteel, kBronze, kBronze},
                                                             {kSilver, kGold, kGold},
                                                             {kSilver, kGold, kRuby},
                                                             {kMithril, kGold, kSapphire},
                                                             {kSunsteel, kGold, kRuby}}};
    return kMakes.at(grade);
}

Shape shieldShape() {
    return area("M0 -46 Q18 -35 38 -36 C41 4 30 32 0 47 Z").twinned();
}

// Blade and grip do not touch: the blade ends at y = 20 and the grip starts at 22. The guard is
// painted after both and bridges the gap, so a new guard shape must cover that stretch in the
// middle.
void sword(Brush b, int grade) {
    const Make make = makeOf(grade);
    Shape blade =
        area(grade < 4 ? "M0 -56 L9.5 -41 L8 20 L0 20 Z" : "M0 -60 L11 -40 L7 2 L12 9 L7 20 L0 20 Z").twinned();
    // Two notches, one in each edge at different heights. They are not twinned, so the wear looks
    // uneven.
    if (grade == 0) blade = blade - area("M10 -30 L3 -25 L10 -21 Z M-10 -8 L-3 -4 L-10 0 Z");
    b.paint(blade, make.body.cut());
    b.paint(box(0, 34, 9, 24, 3), grade < 3 ? kLeather : grade == 5 ? kBlue : kRed);
    b.paint(disc(0, 48, 7), make.trim);
    // Grades 0 and 1 have a plain bar, 2 and 3 curled arms ending in balls, and 4 upwards a winged
    // guard with a jewel set in it.
    const Shape guard = grade < 2   ? box(0, 22, 32, 8, 3)
                        : grade < 4 ? (line("M0 23 Q12 24 19 18", 8) + disc(20, 17, 5.5)).twinned()
                                    : area("M0 15 Q15 21 27 6 Q28 26 8 28 L0 32 Z").twinned();
    b.paint(guard, make.trim);
    if (grade >= 4) b.paint(disc(0, 23, 5.5), make.jewel);
}

// The sword leaning right is painted second and lies on top.
void crossedSwords(Brush b, int grade) {
    for (const double side : {-1, 1})
        sword(b.at(0, 0, 0.95, 42 * side), grade);
}

void arrow(Brush b, const Finish& head, const Finish& feathers) {
    b.paint(area("M0 24 L11 33 L11 51 L0 43 Z").twinned(), feathers.cut());
    b.paint(line("M0 -34 L0 46", 5), kParchment);
    b.paint(area("M0 -56 L12 -28 L0 -33 Z").twinned(), head.cut());
}

// The bow aims upwards, with its limbs across the top and the string drawn back below. The string
// goes first so that the limb tips cover its ends, and the arrow last so that it passes over the
// grip.
void bow(Brush b, int grade) {
    const Make make = makeOf(grade);
    // Rust at grade 0, wood at 1 and 2, red at 3 and 4, then the body metal of the grade itself.
    const Finish limb = grade == 0 ? kRust : grade < 3 ? kWood : grade < 5 ? kRed : make.body;
    b.paint(line("M-46 10 L0 30 L46 10", 2.6), kWhite);
    const char* const outline = grade < 2   ? "M0 -24 Q34 -24 50 11 L45 13 Q30 -14 0 -14 Z"
                                : grade < 4 ? "M0 -24 C34 -30 38 4 54 4 Q56 14 44 13 C30 6 26 -17 0 -13 Z"
                                            : "M0 -24 Q20 -26 34 -38 Q34 -6 56 -6 Q58 14 44 13 C30 6 26 -15 0 -12 Z";
    b.paint(area(outline).twinned(), limb);
    b.paint(box(0, -18, 20, 14, 4), grade < 2 ? kLeather : make.trim);
    // Grade 3 has gold as its jewel in makeOf, so these read as gold studs there and as stones
    // from grade 4.
    if (grade >= 3) b.paint(disc(45, 9, 5.5).twinned(), make.jewel);
    arrow(b.at(0, -2, 0.85), make.body, grade < 2 ? kWhite : grade == 5 ? kBlue : kRed);
}

void axe(Brush b) {
    b.paint(line("M0 -42 L0 48", 9), kWood);
    b.paint(area("M0 -28 Q16 -28 26 -44 C44 -30 44 -4 26 10 Q16 -8 0 -8 Z").twinned(), kSteel.cut(8));
    b.paint(box(0, -18, 14, 26, 3), kDarkIron.plate());
}

void hammer(Brush b) {
    b.paint(line("M0 -40 L0 46", 11), kWood);
    b.paint(box(0, -24, 58, 32, 5), kSteel.cut(6));
    b.paint(box(0, -24, 16, 36, 3), kGold.plate());
}

// The head is drawn in the usual square, shrunk to 0.56 and centred just past the shaft's upper
// end, which it covers by being painted last.
void staff(Brush b, const Finish& shaft, const Drawing& head) {
    b.paint(line("M-38 42 L8 -10", 9), shaft);
    b.paint(line("M-3 -6 L6 3", 9), kGold);
    head(b.at(17, -20, 0.56));
}

void shield(Brush b, const Finish& field, const Finish& rim) {
    b.paint(shieldShape(), rim.plate(6));
    // At 0.78 of the full size the field leaves a rim about 8 units wide at the sides.
    b.paint(shieldShape().scaled(0.78), field.plate(14));
}

// Built from back to front: cloak, skirt, torso, belt, then shoulders and chest ornaments. The
// parts add up with the grade, so grade 4 has the shoulder plates of 1, their edging of 2 and the
// star of 3 as well as its own cloak and jewel.
void cuirass(Brush b, int grade) {
    const Make make = makeOf(grade);
    if (grade >= 4) b.paint(area("M0 -30 L34 -30 L44 42 L0 38 Z").twinned(), grade == 5 ? kBlue : kRed);
    b.paint(area("M0 22 L23 22 L30 40 Q14 46 0 45 Z").twinned(), make.body.plate(7));
    b.paint(torso(), make.body.plate(18));
    b.paint(line("M-13 -35 Q0 -17 13 -35", 5), make.trim);
    belt(b, kLeather, make.trim);
    // Goes before the shoulder plates, which hide the roots of these points.
    if (grade >= 5) b.paint(area("M28 -32 L44 -48 L42 -24 Z").twinned(), make.trim.cut());
    if (grade >= 1) b.paint(area("M20 -36 C38 -42 48 -26 46 -12 Q26 -12 20 -36 Z").twinned(), make.body);
    if (grade >= 2) b.paint(line("M21 -33 Q27 -13 45 -12", 4.5).twinned(), make.trim);
    if (grade >= 3) b.paint(star(4, 15, 7).moved(0, -3), make.trim.cut());
    if (grade >= 4) b.paint(disc(0, -3, 6), make.jewel);
}

void jerkin(Brush b, int grade) {
    const Make make = makeOf(grade);
    const Finish hide = grade == 0 ? kRust : grade < 3 ? kLeather : grade == 5 ? matte(0x3fc0b0, 0x1a6a78) : kGreen;
    // Sleeves take the colour the hide does not have: green beside leather at grades 1 and 2,
    // leather from grade 3.
    if (grade >= 1) b.paint(area("M22 -35 Q40 -30 46 -8 L30 -2 L20 -16 Z").twinned(), grade < 3 ? kGreen : kLeather);
    b.paint(area("M0 22 L23 22 L30 42 L17 37 L9 46 L0 36 Z").twinned(), hide.plate(6));
    b.paint(torso(), hide.plate(12));
    b.paint(line("M0 -26 L0 16 M-6 -19 L6 -12 M6 -19 L-6 -12 M-6 -6 L6 1 M6 -6 L-6 1", 2.4), kParchment);
    // Comes before the belt, which then covers the strap's lower end.
    if (grade >= 2) b.paint(line("M-24 -30 L20 18", 7), kDarkWood);
    belt(b, kDarkWood, make.trim);
    if (grade >= 4)
        for (const double degrees : {34, 14, -8})
            b.paint(area("M0 0 Q14 -14 32 -1 Q16 11 0 0 Z").turned(degrees).moved(15, -33).twinned(),
                    (grade == 4 ? kBronze : make.body).cut());
    if (grade >= 3) b.paint(disc(0, -24, 7), make.jewel);
}

void robe(Brush b, const Finish& cloth) {
    b.paint(area("M14 -36 Q36 -28 47 8 L29 16 L16 -10 Z").twinned(), cloth.plate(9));
    b.paint(area("M0 -36 L20 -36 L17 2 L31 43 Q14 48 0 47 Z").twinned(), cloth.plate(12));
    b.paint(line("M0 -18 L0 44 M-29 41 Q0 49 29 41", 5), kGold);
    b.paint(area("M0 -16 L21 -34 L13 -45 L0 -36 Z").twinned(), kGold.plate());
    b.paint(box(0, 3, 37, 7, 3), kRed);
}

void hood(Brush b, const Finish& cloth) {
    b.paint(area("M0 -47 C26 -36 34 -10 30 12 Q44 24 45 40 Q20 46 0 44 Z").twinned(), cloth.plate(14));
    b.paint(area("M0 -26 Q22 -12 19 6 Q14 20 0 26 Z").twinned(), kWell);
    b.paint(oval(8, -1, 4.5, 2.6).twinned(), wash(0xfff2a8));
    b.paint(disc(0, 31, 7), kGold);
}

void helmet(Brush b, const Finish& steel, const Finish& plume) {
    // Left untwinned so that the plume sweeps to one side, and painted first so that the helmet
    // covers its root.
    b.paint(area("M-7 -22 C-14 -54 36 -58 45 -18 Q36 -27 32 -23 Q34 -14 30 -8 Q20 -32 7 -22 Z"), plume);
    b.paint(area("M0 -32 C24 -32 31 -16 31 2 L33 34 Q16 42 0 47 Z").twinned(), steel.plate(20));
    b.paint(area("M0 4 L24 -1 L23 10 L6 15 L5 38 L0 39 Z").twinned(), kInk);
    b.paint(line("M0 -30 L0 6 M0 -2 L29 -8", 6).twinned(), kGold);
}

void hornedHelmet(Brush b, const Finish& steel, unsigned eyes) {
    b.paint(area("M22 -2 C50 -4 52 -30 36 -48 C38 -28 32 -22 18 -20 Z").twinned(), kBone);
    b.paint(area("M0 -30 C22 -30 29 -14 29 4 L26 30 L10 47 L8 28 L0 24 Z").twinned(), steel.plate(16));
    b.paint(area("M0 8 L23 -3 L21 12 L0 19 Z").twinned(), kInk);
    b.paint(area("M6 9 L18 3 L16 10 Z").twinned(), wash(eyes));
    // The nose guard goes on last, over the dark opening and the eyes, and parts them.
    b.paint(area("M0 -38 L5 -24 L4 14 L0 20 Z").twinned(), kSteel.cut());
}

void wizardHat(Brush b, const Finish& cloth) {
    b.paint(oval(0, 27, 47, 15), cloth.plate(8));
    b.paint(area("M-26 24 Q-18 -16 -4 -40 Q16 -54 38 -28 Q22 -34 14 -26 Q18 0 26 24 Q0 36 -26 24 Z"), cloth);
    b.paint(line("M-22 19 Q0 28 22 19", 8), kGold);
    b.paint(star(5, 11, 5).moved(-1, -4), wash(0xffe680));
}

void boot(Brush b) {
    b.paint(area("M-22 -32 L12 -32 L10 6 C24 16 42 14 43 34 L-25 34 Q-18 6 -22 -32 Z"), kLeather.plate(12));
    b.paint(box(9, 37, 70, 9, 4), kDarkWood);
    b.paint(box(-5, -32, 44, 18, 5), kParchment.plate(6));
    b.paint(line("M-19 10 L11 8", 6), kGold);
}

void banner(Brush b, const Finish& cloth) {
    b.paint(line("M0 -40 L0 47", 7), kWood);
    b.paint(area("M0 -32 L29 -32 L29 34 L0 18 Z").twinned(), cloth.plate(8));
    b.paint(line("M-34 -32 L34 -32", 7) + disc(0, -42, 6.5), kGold);
    crown(b.at(0, -6, 0.42));
}

void target(Brush b) {
    b.paint(disc(0, 0, 44), kRed.plate(6));
    b.paint(ring(0, 0, 27, 13), wash(0xfffaea, 0xe5d6b4));
    b.paint(disc(0, 0, 10), kGold);
}

void chevrons(Brush b, int count, const Finish& finish) {
    // Counts from the bottom up and centres the stack on y = 0: two stand at 12.5 and -12.5, three
    // at 25, 0 and -25. Three reach from -45 to 45, so a fourth would leave the square.
    for (int k = 0; k < count; ++k)
        b.at(0, 25 * ((count - 1) / 2.0 - k)).paint(area("M0 -20 L38 2 L38 20 L0 -2 Z").twinned(), finish.cut());
}

} // namespace bake::interface
