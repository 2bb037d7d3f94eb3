/*
 * Builds windows out of picture tiles, plain fills and text, along with gold labels and layers for
 * the whole screen. add_bg makes the hollow frame that the window builders share, and
 * addTitleOnEdge puts a title bar on its top edge. Children are added in drawing order, and
 * addStoneWall counts on the order that addWindowBody uses. The builders return references to
 * nodes that hang in the parent group, so a reference is good only while its node is there.
 */
#include "kit/windows.hpp"

#include "engine/strings.hpp"
#include "kit/shell.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

namespace {

constexpr double kEdgeTile = 32;
constexpr double kTitleRise = 1.5; // points above the top edge
constexpr double kGoldFontSize = 28;

Panel& addPanel(Group& parent, double w, double h) {
    Panel& panel = parent.add<Panel>();
    panel.w = w;
    panel.h = h;
    return panel;
}

// A row of edge tiles about the origin, its outer side up.
Group& addEdge(Group& frame, const std::shared_ptr<const Picture>& tile, Point at, double length) {
    Group& edge = frame.addGroup(at);
    // Rounding down leaves a remainder, which the tiles share by stretching: a length of 100 gives
    // 3 tiles, each 33.3 wide, centred at -33.3, 0 and 33.3. A length below 32 gives no tiles, and
    // the loop, with its division by count, never runs.
    const int count = static_cast<int>(length / kEdgeTile);
    for (int i = 0; i < count; ++i) {
        Image& image = edge.add<Image>(tile);
        image.x = (i + 0.5 - count / 2.0) * length / count;
        image.stretchTo({length / count, image.height()});
    }
    return edge;
}

void addTitleOnEdge(Shell& shell, Panel& window, const std::string& title, Point topCentre) {
    if (title.empty()) return;
    Panel& bar = add_title(shell, window, title);
    bar.setPosition(topCentre - Point{0, kTitleRise * shell.scaleGraphics});
    // The label is handed on to the window, so that callers can change the title without knowing
    // about the bar.
    window.dtxt = bar.dtxt;
}

// The height of the edge tile serves as the thickness of the whole frame. It is 0 when the picture
// does not load, and the layout then runs to the full size.
double edgeThickness(const Group& parent, std::string_view name) {
    const auto tile = parent.stage().pictures.load(fmt::format("image/gui/{}_m.png", name));
    return tile ? tile->size().h : 0;
}

} // namespace

Panel& add_bg(Group& parent, std::string_view name, double w, double h) {
    Panel& frame = addPanel(parent, w, h);
    frame.setPosition({w / 2, h / 2});

    const auto tile = parent.stage().pictures.load(fmt::format("image/gui/{}_m.png", name));
    const double t = edgeThickness(parent, name);
    // Tiles and corners are placed by their centres, half a thickness inside the outer size. With
    // w 200 and t 20 the corners sit at x = -90 and 90, and the edges are 160 long, which leaves
    // 20 at either end for a corner.
    const Point corner{(w - t) / 2, (h - t) / 2};
    addEdge(frame, tile, {0, -corner.y}, w - 2 * t);
    // The tile has its outer side up, so the bottom edge is flipped and the side edges are turned
    // to face outwards.
    addEdge(frame, tile, {0, corner.y}, w - 2 * t).yScale = -1;
    addEdge(frame, tile, {-corner.x, 0}, h - 2 * t).rotation = -90;
    addEdge(frame, tile, {corner.x, 0}, h - 2 * t).rotation = 90;

    // One picture serves all four corners. It is drawn for the top left, where both scales are 1,
    // and is mirrored for the others.
    for (const double sx : {1, -1})
        for (const double sy : {1, -1}) {
            Image& image = frame.addImage(fmt::format("image/gui/{}_c.png", name), {-sx * corner.x, -sy * corner.y});
            image.xScale = sx;
            image.yScale = sy;
        }
    return frame;
}

Panel& add_bg_title(Shell& shell, Group& parent, std::string_view name, double w, double h, const std::string& title) {
    Panel& frame = add_bg(parent, name, w, h);
    const double t = edgeThickness(parent, name);
    frame.addRect({}, {w - t, h - t}, kBlack);
    addTitleOnEdge(shell, frame, title, {0, -h / 2});
    return frame;
}

Panel& add_title(Shell& shell, Group& parent, const std::string& text, double w) {
    const double sg = shell.scaleGraphics;
    Panel& bar = parent.add<Panel>();
    Image& middle = bar.addImage("image/gui/bar_title_m.png", {}, sg / 2);
    // The height scales with sg / 2 while the width is set by w alone, so the middle stretches and
    // the caps keep their shape.
    middle.xScale = w * sg / 20;
    const double middleWidth = middle.width() * middle.xScale;
    for (const double side : {1, -1}) {
        Image& cap = bar.addImage("image/gui/bar_title_l.png", {-side * middleWidth / 2, 0}, sg / 2);
        // The cap hangs by its right edge on the end of the middle part. A negative xScale mirrors
        // it about that same edge, so the right cap grows to the right.
        cap.anchorX = 1;
        cap.xScale *= side;
    }
    // Measured before the text is added, so w and h are those of the bar alone.
    bar.w = bar.width();
    bar.h = bar.height();
    bar.dtxt = bar.addText(text, {0, sg}, fontMain, (13 + shell.options.options_txt_desize) * sg);
    bar.dtxt->shrinkToFit(2.3 * w * sg);
    return bar;
}

Panel& addWindowBody(Shell& shell, Group& parent, double w, double h, const std::string& title) {
    Panel& body = addPanel(parent, w, h);
    body.addRect({w / 2, h / 2}, {w - 2 * kFillInset, h - 2 * kFillInset}, kBlack);
    add_bg(body, "bg_in", w, h);
    addTitleOnEdge(shell, body, title, {w / 2, 0});
    return body;
}

// Index 1 lies between the fill, which addWindowBody adds first, and the frame that follows it.
// Another child added ahead of the frame there would change what the wall covers.
void addStoneWall(Panel& body) {
    Image& wall = body.addImage("image/gui/stone_wall.png", {body.w / 2, body.h / 2});
    wall.stretchTo({body.w - 2 * kFillInset, body.h - 2 * kFillInset});
    body.insertAt(1, wall);
}

Panel& add_bar(Group& parent, std::string_view name, double w) {
    Panel& bar = parent.add<Panel>();
    Image& left = bar.addImage(fmt::format("image/{}_l.png", name));
    Image& middle = bar.addImage(fmt::format("image/{}_m.png", name));
    Image& right = bar.addImage(fmt::format("image/{}_r.png", name));
    middle.stretchTo({w, middle.height()});
    // Half the middle plus half a cap: with w 100 and caps 10 wide the caps sit at -55 and 55, and
    // the bar is 120 wide. The left cap's width stands for both, so the two pictures must match.
    right.x = (w + left.width()) / 2;
    left.x = -right.x;
    bar.w = w + 2 * left.width();
    bar.h = middle.height();
    return bar;
}

Panel& add_price_bar(Group& parent, double w) {
    return add_bar(parent, "price_bar", w);
}

// The layout is measured on the placeholder "9999" before the real value replaces it, so the coin
// stays put whatever the sum. If that text is 60 wide, room is 66 and the coin sits at -33; a coin
// shown 32 wide then puts the text at 16, and the pair spans -49 to 49.
GoldLabel::GoldLabel(Stage& stage, double value)
    : Group(stage), money_dtxt(addText("9999", {}, fontNumbers, kGoldFontSize)) {
    constexpr double kCoinScale = 1.6;
    constexpr double kGap = 3;
    const double room = money_dtxt.width() + 2 * kGap;
    Image& coin = addImage("image/ico_gold.png", {-room / 2, 0}, kCoinScale);
    money_dtxt.x = coin.width() * kCoinScale / 2;
    money_dtxt.shrinkToFit(room);
    setVal(value);
}

void GoldLabel::setVal(double value) {
    money_dtxt.setText(numberText(value));
}

GoldLabel& add_money_mc(Shell& shell, Group& parent, double value, Point at) {
    GoldLabel& counter = parent.add<GoldLabel>(value);
    counter.setPosition(at);
    counter.setScale(shell.scaleGraphics);
    return counter;
}

GoldLabel& add_price_tag(Group& parent, double value, Point at) {
    GoldLabel& tag = parent.add<GoldLabel>(value);
    tag.setPosition(at);
    add_price_bar(tag, 100).toBack();
    return tag;
}

Rect& addVeil(Group& parent, double opacity) {
    Stage& stage = parent.stage();
    Rect& veil = parent.addRect({}, stage.size(), kBlack.withAlpha(opacity));
    // Anchored at its top left corner, the veil only needs a new size when the stage is resized.
    // The parent's origin has to be the screen's corner for it to cover everything.
    veil.setAnchor(0, 0);
    stage.resized.connect(veil, [&veil, &stage] { veil.w = stage.size().w, veil.h = stage.size().h; });
    return veil;
}

Image& addCover(Shell& shell, Group& parent, std::string_view path, double alpha) {
    Image& image = parent.addImage(path, shell.centre());
    // The larger ratio fills both directions and lets the rest overhang: a 500 by 400 picture on a
    // 1000 by 600 screen is scaled by 2, not 1.5. Without a picture there is no size to divide by.
    if (image.picture()) image.setScale(std::max(shell.W / image.width(), shell.H / image.height()));
    image.alpha = alpha;
    return image;
}

Image& addBackdrop(Shell& shell, Group& parent, double alpha) {
    const bool morrow = shell.options.optionsPublisher == Publisher::morrow;
    return addCover(shell, parent, morrow ? "image/gui/morrow_main.jpg" : "image/gui/splash_6.png", alpha);
}

Panel& addScreenFrame(Shell& shell, Group& parent) {
    // The size is divided by the scale that is applied next, so the frame still matches the screen
    // while its border grows with the scale.
    Panel& frame = add_bg(parent, "bg_out", shell.W / shell.scaleGraphics, shell.H / shell.scaleGraphics);
    frame.setScale(shell.scaleGraphics);
    frame.setPosition(shell.centre());
    return frame;
}

Subscription fadeIn(Node& node, Millis time, Easing easing) {
    node.alpha = 0;
    return node.tween({.time = time, .easing = easing, .alpha = 1});
}

// Earlier tweens are cancelled first, so that none still moves the node against the slide. The
// node removes itself at the end, so callers must not use it after that.
void slideAway(Node& node, double toX, Millis time, Easing easing) {
    node.cancelTweens();
    node.tween({.time = time, .easing = easing, .x = toX, .onComplete = [&node] { node.removeSelf(); }});
}

std::string unitIconPath(std::string_view unitId) {
    return fmt::format("image/unitsIco/{}.png", unitId);
}

std::string itemIconPath(std::string_view id, int level) {
    return fmt::format("image/items/{}_{}.png", id, level);
}

std::string ownedItemIconPath(const Shell& shell, std::string_view id) {
    return itemIconPath(id, shell.progress.login_obj_get_item_lvl(id));
}

Image& addOptionalImage(Group& parent, std::string_view path, Point at, double scale) {
    if (parent.stage().pictures.exists(path)) return parent.addImage(path, at, scale);
    // The empty image gives callers a node to place and scale like a real one.
    return parent.add<Image>(std::shared_ptr<const Picture>());
}

void fitMissileIcon(Image& missile) {
    constexpr Size kSmallest{36, 20};
    constexpr double kWidened = 40;
    constexpr double kGap = 2;
    // The height is tested after the widening, as that scales it too: a 20 by 8 picture is doubled
    // to 40 by 16, which is still under 20 high, so it rises by 8 + 2 = 10.
    if (missile.picture() && missile.width() < kSmallest.w) missile.setScale(kWidened / missile.width());
    if (const double shown = missile.height() * missile.yScale; shown < kSmallest.h) missile.y -= shown / 2 + kGap;
}

} // namespace dunmarrow
