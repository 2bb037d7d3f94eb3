/*
 * Shows a row of promoted games and opens the link of the selected one. addRow() picks and orders
 * the games, and each becomes a cell that is listed both for touch and for the controller's
 * pointer. Selecting a cell leads to selectGame(), which moves the highlight, fills the texts and
 * stores link_, and a tap between the bands or button A opens that link. Icons come from the cache
 * or arrive later by download. Leaving cancels the stored listeners before the caller is told.
 */
#include "campaign/screen_more.hpp"

#include "kit/windows.hpp"
#include "services/game.hpp"
#include "services/item_banner.hpp"

#include <cmath>

namespace dunmarrow {
namespace {

constexpr Color kControllerBackground = Color::fromBytes(40, 121, 155);
constexpr Color kTouchBackground = Color::fromBytes(45, 132, 168);
constexpr Highlight kCellHighlight{180, 300, 0.3};
constexpr Millis kSpinnerPeriod = 1700;
constexpr Millis kSpinnerFade = 200;
constexpr Millis kCachedIconFade = 600;
constexpr Millis kNewIconFade = 400;

// In points.
constexpr double kCellSide = 100;
constexpr double kIconSide = 84;
constexpr Point kIconPlace{0, -10};
constexpr Point kCellNamePlace{0, 38};
constexpr double kCellNameSize = 10;
constexpr Point kBadgePlace{38, -48};
constexpr double kBadgeScale = 0.75;
constexpr double kNoticeTop = 18;
constexpr double kNoticeSize = 20;
constexpr double kNameTop = 50;
constexpr double kNameSize = 22;
constexpr double kDescriptionTop = 74;
constexpr double kLinesTop = 76;
constexpr double kLineStep = 18;
constexpr double kLineSize = 16;
constexpr double kButtonScale = 0.4;
constexpr double kBackInset = 5;
constexpr Point kGetItInset{10, 10};
constexpr Point kLegendPlace{20, 15};
constexpr Point kLegendStep{30, 0};

// In screen units.
constexpr double kBandWidth = 800;
constexpr double kLinesLeft = 20;
constexpr double kLinesMargins = 30;
// shrinkTogether() takes no further step for a text at or below this size, however wide it is.
constexpr double kSmallestText = 4;

std::string picture(std::string_view name) {
    return "moreRezudAzere/image/" + std::string(name) + ".png";
}

// Here the attribute named like the build goes first.
const std::string& linkOf(const PromotedGame& game) {
    return game.buildLink.empty() ? game.storeLink : game.buildLink;
}

// The first game of the list leads, and the others follow in a random order.
std::deque<PromotedGame> gamesOnOffer(const std::vector<PromotedGame>& list, Random& random) {
    std::deque<PromotedGame> row;
    // Each game goes to either end by a draw. From A, B, C, D, with C drawn to the back and D to
    // the front, the rest stands as D, B, C, and the row becomes A, D, B, C.
    for (std::size_t i = 1; i < list.size(); ++i)
        row.insert(random.uniform() < 0.5 ? row.begin() : row.end(), list[i]);
    if (!list.empty()) row.push_front(list.front());
    // Filtering comes after the leader is placed, so a leader without a link, or one that is this
    // very game, drops out and the next in the row leads.
    std::erase_if(row, [](const PromotedGame& game) { return game.name == moregamesName || linkOf(game).empty(); });
    return row;
}

// Takes one unit at a time off the size of all the texts, until the widest fits.
void shrinkTogether(const std::vector<Text*>& texts, double width) {
    // The limit is tested before a step is taken, so a text of 4.5 that is still too wide ends at
    // 3.5. The limit is also what ends the loop for a text that cannot fit.
    const auto tooWide = [&](const Text* text) { return text->width() > width && text->fontSize() > kSmallestText; };
    while (std::ranges::any_of(texts, tooWide))
        for (Text* text : texts)
            text->setFontSize(text->fontSize() - 1);
}

} // namespace

ScreenMore::ScreenMore(Game& game)
    : Scene(game.stage), game_(game), unit_(game.scaleGraphics), border_{game.options.options_save_border_w * unit_,
                                                                         game.options.options_save_border_h * unit_},
      cells_(withinBox(), kCellHighlight), pointer_(game, {kWhite.withAlpha(0.1), 2, false}) {
    game.moreGames.more_games_looked = true;
    const bool controller = game.options.options_console;
    addRect(game.centre(), {game.W, game.H}, controller ? kControllerBackground : kTouchBackground);
    // The order matters: addRow() needs the lower band for its height and fills the texts through
    // selectGame(), and the buttons are placed by the bands.
    addBands();
    addTexts();
    addRow();
    if (controller)
        addControllerLegend();
    else
        addTouchButtons();

    listeners_.push_back(onTouch([this](const TouchEvent& event) {
        touched(event);
        return false;
    }));
    listeners_.push_back(onKey([this](const KeyEvent& event) { pressed(event); }));
}

void ScreenMore::addBands() {
    const auto addBand = [&](std::string_view name, double y, double anchorY) {
        Image& band = addImage(picture(name), {0, y}, unit_ / 2);
        // Stretches the band across the screen: at a width of 1200 the factor is 1.5. The bounds
        // are taken after this and the anchor are set, since touched() later compares touches with
        // them.
        band.xScale = game_.W / kBandWidth;
        band.setAnchor(0, anchorY);
        return band.contentBounds();
    };
    topBand_ = addBand("bgBorderUp", border_.h, 0);
    addImage(picture("logoRezudazere"), {game_.W - border_.w, topBand_.centre().y}, unit_ / 2).anchorX = 1;
    bottomBand_ = addBand("bgBorder", game_.H - border_.h, 1);

    selection_ = addImage(picture("bgSelectGames"), {0, game_.H - border_.h}, unit_ / 2);
    selection_->anchorY = 1;
    // Stays hidden when there are no games, as selectGame() is what shows it.
    selection_->isVisible = false;
}

void ScreenMore::addTexts() {
    const double top = border_.h + game_.options.options_txt_offset;
    name_ = addText("", {game_.W / 2, top + kNameTop * unit_}, fontMain, kNameSize * unit_);
    name_->shrinkToFit(game_.W);
    descShort_ = addText("", {game_.W / 2, top + kDescriptionTop * unit_}, fontMain, kLineSize * unit_);
    double y = top + kLinesTop * unit_;
    for (Ref<Text>& line : extraLines_) {
        // y is advanced before it is used, so with no offset the first line is at 76 + 18 = 94
        // points and the next at 112.
        line = addText("", {kLinesLeft + border_.w, y += kLineStep * unit_}, fontMain, kLineSize * unit_);
        line->anchorX = 0;
    }
}

void ScreenMore::addRow() {
    const double side = kCellSide * unit_;
    // One cell fewer than would fit, to leave a margin, but at least one. A width of 1024 with
    // cells of 200 gives 5 - 1 = 4, and a width of 300 gives 1 instead of 0.
    const auto room = static_cast<std::size_t>(std::max(std::floor(game_.W / side) - 1, 1.0));
    std::deque<PromotedGame> row = gamesOnOffer(game_.moreGames.games(), game_.random);
    // Cuts from the end, so the leader stays. The minimum keeps a short row from being filled up
    // with blank games.
    row.resize(std::min(row.size(), room));
    if (row.empty()) {
        addText(game_.get_txt("coming_soon"), {game_.W / 2, border_.h + kNoticeTop * unit_}, fontMain,
                kNoticeSize * unit_);
        return;
    }

    // The centre of the first cell, such that the row is centred: four cells of 200 on a width of
    // 1024 start at (1024 - 600) / 2 = 212 and end at 812.
    Point at{(game_.W - side * static_cast<double>(row.size() - 1)) / 2, std::floor(bottomBand_.centre().y)};
    selectGame(row.front(), at.x);
    for (const PromotedGame& promoted : row) {
        // Compares addresses and not contents, so the badge goes to the leader alone. The row must
        // not change during the loop.
        addCell(promoted, at, &promoted == &row.front());
        at.x += side;
    }
}

void ScreenMore::addCell(const PromotedGame& promoted, Point at, bool isNew) {
    FaceItem& cell = add<FaceItem>(at);
    cell.w = cell.h = kCellSide * unit_;
    cell.addOver(picture("bgSelectGames"), unit_ / 2).blend = Blend::add;
    // Holds its own copy of the game, because the row is local to addRow() and is gone when a cell
    // is selected.
    cell.onSelect = [this, promoted, at] { selectGame(promoted, at.x); };
    addIcon(cell.addGroup(kIconPlace * unit_), promoted.img);
    cell.addText(promoted.name, kCellNamePlace * unit_, fontMain, kCellNameSize * unit_).shrinkToFit(cell.w);
    if (isNew) cell.addImage(picture("new"), kBadgePlace * unit_, kBadgeScale * unit_);
    cells_.add(cell);
    pointer_.add(cell);
}

void ScreenMore::addIcon(Group& place, const std::string& address) {
    const auto show = [this, &place](const std::shared_ptr<const Picture>& shown, Millis time, Easing easing) {
        // A null picture is replaced by a local one, so the cell does not stay blank. Whatever its
        // own size, the picture is stretched to the same square.
        Image& icon = place.add<Image>(shown ? shown : stage().pictures.load(picture("korvi_100x100")));
        icon.stretchTo({kIconSide * unit_, kIconSide * unit_});
        fadeIn(icon, time, easing);
    };
    // A picture at hand is shown at once, with neither spinner nor download.
    if (const auto cached = game_.moreGames.cachedPicture(address))
        return show(cached, kCachedIconFade, Easing::linear);

    Image& spinner = addSpinner(place, {}, kSpinnerPeriod);
    // show is copied into the callback, which may run after addIcon() has returned. The new icon
    // fades in while the spinner fades out.
    game_.moreGames.downloadPicture(address, place, [show, &spinner](const auto& downloaded) {
        show(downloaded, kNewIconFade, Easing::inQuad);
        spinner.fadeOutAndRemove(kSpinnerFade, Easing::inQuad);
    });
}

void ScreenMore::addTouchButtons() {
    Image& back = addImage(picture("btnBack"), {kBackInset * unit_, topBand_.centre().y}, kButtonScale * unit_);
    back.anchorX = 0;
    // Kept with the scene's own listeners, so that leaving cancels this one as well.
    listeners_.push_back(back.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) exitHandler();
        return false;
    }));
    // Only a picture: it lies where any tap opens the link.
    const Point corner = Point{game_.W, bottomBand_.top} - kGetItInset * unit_;
    addImage(picture("btnGetIt"), corner, kButtonScale * unit_).setAnchor(1, 1);
}

void ScreenMore::addControllerLegend() {
    const Point back = Point{border_.w, border_.h} + kLegendPlace * unit_;
    addImage(picture("btnBack"), back, kButtonScale * unit_);
    addImage("gfx/console/" + buildName(game_.options.optionsBuild) + "/red.png", back + kLegendStep * unit_,
             unit_ / 3);
    pointer_.pointer_refresh();
}

void ScreenMore::selectGame(const PromotedGame& promoted, double cellX) {
    selection_->x = cellX;
    selection_->isVisible = true;
    name_->setText(promoted.name);
    descShort_->setText(promoted.descShort);
    shrinkTogether({descShort_.get()}, game_.W);
    showExtraLines(promoted.descAddX);
    // touched() and pressed() open whatever is stored here, so it has to change together with the
    // texts.
    link_ = linkOf(promoted);
}

void ScreenMore::showExtraLines(const std::vector<std::string>& lines) {
    std::vector<Text*> texts;
    for (const Ref<Text>& line : extraLines_) {
        // The number of texts gathered so far serves as the index of the line. Lines beyond those
        // given are emptied, or they would still show the last game's words.
        line->setText(texts.size() < lines.size() ? lines[texts.size()] : "");
        // Back to full size first, otherwise the shrinking done for one game would carry over to
        // the next.
        line->setFontSize(kLineSize * unit_);
        texts.push_back(line.get());
    }
    // The lines start 20 units inside the border, so a margin of 30 leaves 10 free on the right.
    shrinkTogether(texts, game_.W - kLinesMargins - border_.w);
}

void ScreenMore::touched(const TouchEvent& event) {
    // Picks on each event, so a finger can slide along the row.
    cells_.pick(event.position());
    if (event.isDown()) return;
    cells_.releaseAll();
    // A tap on the row itself lies within the lower band and just selects. A cancelled touch opens
    // nothing.
    if (event.phase == TouchPhase::ended && event.y > topBand_.bottom && event.y < bottomBand_.top)
        game_.moreGames.openLink(link_);
}

void ScreenMore::pressed(const KeyEvent& event) {
    using enum Key;
    const Key key = event.key;
    // Without a controller the back key alone counts, on its release. With one, all keys act on
    // the press and their releases are dropped.
    if (!game_.options.options_console) {
        if (key == back && !event.isDown()) exitHandler();
        return;
    }
    if (!event.isDown()) return;
    if (key == back || isButtonB(key)) exitHandler();
    if (isButtonA(key)) game_.moreGames.openLink(link_);
    if (key == left || key == leftShoulderButton1 || key == leftShoulderButton2) pointer_.move(left);
    if (key == right || key == rightShoulderButton1 || key == rightShoulderButton2) pointer_.move(right);
}

void ScreenMore::removeAllListeners() {
    for (Subscription& listener : listeners_)
        listener.cancel();
}

void ScreenMore::exitHandler() {
    // Cancelled before the callback, so that a further tap or key cannot leave a second time. An
    // exitCallback, if set, takes the place of the usual way back.
    removeAllListeners();
    if (game_.moreGames.exitCallback)
        game_.moreGames.exitCallback();
    else
        game_.moregames_callback();
}

} // namespace dunmarrow
