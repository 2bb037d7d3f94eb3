/*
 * Lays four translucent bands along the edges of the screen and refits them in every frame from
 * the shell's size, scale and border options. The group is added to the stage's root and handed to
 * the director.
 */
#include "devtools/safe_border.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Color kBandColor{0, 1, 0, 0.3};

// It is fitted in every frame, since the border changes with the screen, its density and the controller mode.
class SafeBorder : public Group {
public:
    explicit SafeBorder(Shell& shell) : Group(shell.stage), shell_(shell) {
        // The bands already exist here, since their member initialisers run before the
        // constructor's body.
        fit();
        onFrame([this](Millis) { fit(); });
    }

private:
    Rect& addBand() { return addRect({}, {}, kBandColor); }

    static void cover(Rect& band, Point topLeft, Size size) {
        // A band is positioned by its middle, hence the half size added to the corner.
        band.setPosition(topLeft + Point{size.w, size.h} / 2);
        band.w = size.w;
        band.h = size.h;
    }

    void fit() {
        const Size across{shell_.W, shell_.options.options_save_border_h * shell_.scaleGraphics};
        // Shortened by both horizontal bands so that the corners are not tinted twice: with H 600
        // and across.h 20, the side bands are 560 tall and start at 20.
        const Size upright{shell_.options.options_save_border_w * shell_.scaleGraphics, shell_.H - 2 * across.h};
        cover(top_, {}, across);
        cover(bottom_, {0, shell_.H - across.h}, across);
        cover(left_, {0, across.h}, upright);
        cover(right_, {shell_.W - upright.w, across.h}, upright);
    }

    Shell& shell_;
    Rect& top_ = addBand();
    Rect& bottom_ = addBand();
    Rect& left_ = addBand();
    Rect& right_ = addBand();
};

} // namespace

void showSaveBorder(Shell& shell) {
    shell.director.border = shell.stage.root().add<SafeBorder>(shell);
}

} // namespace dunmarrow
