// The flags of the language picker, each drawn over a field of 50 by 32 units.
#include "interface/album.hpp"

namespace bake::interface {
namespace {

constexpr Finish kFlagRed = wash(0xd8262c), kFlagBlue = wash(0x1f3f9a), kFlagYellow = wash(0xffcf2e);

Shape field() {
    return box(0, 0, 50, 32, 3);
}

// Clips the shape to the field, so that stripes and crosses may overshoot and the rounded corners
// still hold.
void stripe(Brush b, const Shape& shape, const Finish& colour) {
    b.paint(shape & field(), colour);
}

void english(Brush b) {
    const char* const saltire = "M-25 -16 L25 16 M-25 16 L25 -16";
    const char* const cross = "M-25 0 L25 0 M0 -16 L0 16";
    b.paint(field(), kFlagBlue);
    // White goes under red to form the borders, and both come out 2.1 units wide: (6.4 - 2.2) / 2
    // and (10.4 - 6.2) / 2. The upright cross must follow the diagonal one to cover its middle.
    stripe(b, line(saltire, 6.4), kGleam);
    stripe(b, line(saltire, 2.2), kFlagRed);
    stripe(b, line(cross, 10.4), kGleam);
    stripe(b, line(cross, 6.2), kFlagRed);
}

void spanish(Brush b) {
    b.paint(field(), kFlagRed);
    stripe(b, box(0, 0, 50, 16), kFlagYellow);
    b.paint(area("M-13 -3 L-6 -3 L-6 3 Q-9.5 8 -13 3 Z M-13 -4 L-13 -6 L-6 -6 L-6 -4 Z"), wash(0xb8402a));
}

void japanese(Brush b) {
    b.paint(field(), kGleam);
    b.paint(disc(0, 0, 9.6), kFlagRed);
}

void russian(Brush b) {
    b.paint(field(), kGleam);
    // A third of 32 is about 10.7. The top third is the white field left bare.
    stripe(b, box(0, 0, 50, 10.7), kFlagBlue);
    stripe(b, box(0, 10.7, 50, 10.7), kFlagRed);
}

void simplifiedChinese(Brush b) {
    b.paint(field(), kFlagRed);
    b.paint(star(5, 5.6, 2.2).moved(-16, -7), kFlagYellow);
    for (const double angle : {-34, -10, 16, 42})
        b.at(-16, -7, 1, angle).paint(star(5, 2, 0.85).turned(-90).moved(11, 0), kFlagYellow);
}

void traditionalChinese(Brush b) {
    b.paint(field(), kFlagRed);
    stripe(b, box(-12.5, -8, 25, 16), kFlagBlue);
    // The ring is cut out of the white star, so the blue beneath shows through.
    b.at(-12.5, -8).paint(star(12, 6.4, 3.4) - ring(0, 0, 3.3, 0.6), kGleam);
}

} // namespace

void addFlags(Album& album) {
    const auto flag = [&](const std::string& language, const Drawing& design) {
        album.panel("gfx/langs/lang_" + language, 54, 36, [=](Brush b) {
            design(b);
            // The sheen is clipped to the field. The gold frame goes on last, and its opening of
            // 49 by 31 hides half a unit of the field's border on each side.
            b.paint(field() & area("M-25 -16 L25 -16 L25 -6 Q0 -6 -25 4 Z"), wash(0xffffff, 0xffffff, 0.14f));
            b.paint(box(0, 0, 52.2, 34.2, 4) - box(0, 0, 49, 31, 2.5), kGold);
        });
    };
    flag("en", english);
    flag("es", spanish);
    flag("jp", japanese);
    flag("ru", russian);
    flag("zh_cn", simplifiedChinese);
    flag("zh_tw", traditionalChinese);
}

} // namespace bake::interface
