/*
 * Builds the frame that the city's windows share and fits their content into it. The constructor
 * settles the size, draws the body and scales content_, so that a derived window can lay itself
 * out in points within room_. Touches are passed to the derived window's touched().
 */
#include "kingdom/city_window.hpp"

#include "kingdom/screen_city.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kConsoleHeight = 220;
constexpr double kConsoleMargins = 140; // the gold counter above, the icon row and the legends below
constexpr double kFrameAllowance = 12;
constexpr double kTouchDotRadius = 8;
constexpr double kTouchDotAlpha = 0.5;

} // namespace

CityWindow::CityWindow(screenCity& city, std::string_view titleKey, WindowShape shape, Highlight look)
    : ModalHost(city.stage()), items_list(withinBox(), look), _parent(city), game_(city.game()), content_(addGroup()) {
    const double sg = game_.scaleGraphics;
    if (game_.options.options_console)
        shape.height = std::min({shape.height, kConsoleHeight, game_.H / sg - kConsoleMargins});
    // Keeps the divisions by the height below from meeting zero on a very low screen.
    shape.height = std::max(shape.height, 1.0);
    w = shape.width * sg;
    h = shape.height * sg;
    Panel& body = addWindowBody(game_, *this, w, h, game_.get_txt(titleKey));
    addStoneWall(body);
    body.toBack();

    // The frame and the title do not shrink with the content, which must keep clear of them.
    const double shortfall = 1 - shape.height / std::max(shape.height, shape.contentHeight);
    // For a height of 200 and a content height of 250 the shortfall is 0.2, the inset 2.4 points
    // and the scale 0.8 * 195.2 / 200 = 0.7808 of sg. room_.h is then 195.2 / 0.7808 = 250, just
    // what the layout needs. Without a shortfall the inset is 0 and the scale is sg. The cap of h
    // / 4 leaves the content at least half the height.
    const double inset = std::min(kFrameAllowance * shortfall * sg, h / 4);
    const double scale = sg * (1 - shortfall) * (h - 2 * inset) / h;
    content_.setPosition({inset, inset});
    content_.setScale(scale);
    room_ = {(w - 2 * inset) / scale, (h - 2 * inset) / scale};

    touches_ = onTouch([this](const TouchEvent& event) {
        touched(event);
        return false;
    });
}

void CityWindow::add_button(FaceItem& item) {
    items_list.add(item);
    _parent.offerToPointer(*this, item);
}

void CityWindow::addTouchDot() {
    if (!game_.options.options_debug) return;
    Circle& dot = addCircle({}, kTouchDotRadius, kWhite.withAlpha(kTouchDotAlpha));
    onTouch([this, &dot](const TouchEvent& event) {
        dot.setPosition(contentToLocal(event.position()));
        return false;
    });
}

WindowShape screenLess(const screenCity& city, double sideMargins, double heightMargins, double contentHeight) {
    const Game& game = city.game();
    return {game.W / game.scaleGraphics - sideMargins, game.H / game.scaleGraphics - heightMargins, contentHeight};
}

} // namespace dunmarrow
