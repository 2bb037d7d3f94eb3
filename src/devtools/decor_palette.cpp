#include "devtools/decor_palette.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kCell = 80;
constexpr double kCellGap = 4;
constexpr double kStripLength = 1900;
constexpr double kMenuRoom = 200; // design points for the pause menu's row, at its longest
constexpr Color kBoardColor{0.1, 0.1, 0.1};

// The cells lie along one strip, which is cut into rows.
Point placeOf(std::size_t index) {
    Point place{kCell * (static_cast<double>(index) + 0.5), 0};
    while (place.x > kStripLength)
        place = place + Point{-kStripLength, kCell};
    return place;
}

class Cell : public FaceItem {
public:
    Cell(Stage& stage, Point at, const ArtLink& link) : FaceItem(stage, at) {
        utype = link.id;
        w = h = kCell;
        addRect({}, {kCell - kCellGap, kCell - kCellGap}, kWhite.withAlpha(0.5));
        Sprite& body = ostrelArt::addGfxEx(*this, {}, link);
        body.setPosition({});
        body.setScale(kCell / std::max(body.width(), body.height()));
        // An effect plays only once, and most end on an empty frame.
        onFrame([&body](Millis) {
            if (!body.isPlaying()) body.play();
        });
    }
};

} // namespace

screenGameFaceDecors::screenGameFaceDecors(Shell& shell) : Group(shell.stage), shell_(shell), cells_(withinBox()) {
    for (const ArtLink& link : shell.game_art.decors())
        cells_.add(add<Cell>(placeOf(numChildren()), link));
    const Bounds all = bounds();
    addRect(all.centre(), {all.width(), all.height()}, kBoardColor).toBack();
    update();
}

void screenGameFaceDecors::update() {
    const double sg = shell_.scaleGraphics;
    const Point border =
        Point{1.0 * shell_.options.options_save_border_w, 1.0 * shell_.options.options_save_border_h} * sg;
    const Point corner = border + Point{kMenuRoom * sg, 0};
    const double scale = std::min(1.0, (shell_.W - border.x - corner.x) / (kStripLength + kCell));
    setScale(scale);
    setPosition(corner + Point{kCell, kCell} * (scale / 2));
}

} // namespace dunmarrow
