/*
 * Shows the victory screen: a framed window with the story's last page scaled to fit, a title
 * above it and one button that leads to the menu. The scene builds everything once in its
 * constructor and afterwards reacts only to touches, which it passes to its button list.
 */
#include "annex/screen_game_over.hpp"

#include "kit/border_button.hpp"
#include "kit/comic.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kBackdropAlpha = 0.3;

// In points.
constexpr double kFrameTop = 12;
constexpr double kTitleTop = 35;
constexpr double kTitleSize = 40;
constexpr double kPageTop = 50; // in the frame
constexpr double kPageMargin = 16;

// In screen units.
constexpr Size kFrameMargins{120, 70};
constexpr double kLowScreen = 550;
constexpr double kButtonRise = 6;
constexpr double kButtonSlack = 10;
constexpr double kIconShift = 6;

// 60 on screens lower than 550 units, otherwise 120. The touch radius uses it too, so the two stay
// in step.
double buttonSize(const Game& game) {
    return game.H < kLowScreen ? 60 : 120;
}

// The story's last page, with all its frames, fills the window under the title.
void addEnding(Panel& body, double sg) {
    Group& page = body.addGroup();
    // Frames are numbered from 1 and the first missing picture ends the page, so a gap in the
    // numbers hides those after it.
    for (int frame = 1; body.stage().pictures.exists(comicFramePath(kStoryFolder, kStoryPages, frame)); ++frame)
        page.addImage(comicFramePath(kStoryFolder, kStoryPages, frame));
    // An empty page has no width or height to divide by below.
    if (page.numChildren() == 0) return;
    const Size room{body.w - 2 * kPageMargin * sg, body.h - (kPageTop + kPageMargin) * sg};
    // The smaller ratio fits both ways and keeps the proportions: a page of 1000 by 800 in a room
    // of 800 by 400 is scaled by 0.5. The page is measured before it is scaled.
    page.setScale(std::min(room.w / page.width(), room.h / page.height()));
    page.setPosition({body.w / 2, kPageTop * sg + room.h / 2});
}

} // namespace

// Reaches a little past the button's edge: (120 + 10) / 2 = 65 units from its centre.
screenGameOver::screenGameOver(Game& game)
    : Scene(game.stage), buttons_(withinRadius((buttonSize(game) + kButtonSlack) / 2)) {
    const double sg = game.scaleGraphics;
    addCover(game, *this, "image/global_map.jpg", kBackdropAlpha);
    add_bg(*this, "bg_out", game.W, game.H);

    Panel& body = addWindowBody(game, *this, game.W - kFrameMargins.w, game.H - kFrameMargins.h);
    // The wall goes in before the page so that it lies behind it.
    addStoneWall(body);
    addEnding(body, sg);
    body.setPosition({kFrameMargins.w / 2, kFrameTop * sg});
    addText(game.get_txt("victory"), {game.W / 2, kTitleTop * sg}, fontMain, kTitleSize * sg);

    add_border_button(game);
    onTouch([this, &game](const TouchEvent& event) {
        if (const FaceItem* button = buttons_.follow(game, event)) button->run();
        return false;
    });
}

void screenGameOver::add_border_button(Game& game) {
    const double size = buttonSize(game);
    auto& button = add<BorderButton>(Point{game.W - size / 2, game.H - size / 2 - kButtonRise}, size,
                                     "image/buildingsIco/ico_go.png");
    button._ico->x = kIconShift;
    button.utype = "next";
    button.hint_txt = "menu";
    button.act = [&game, &button] {
        button.act = nullptr;
        game.sound_play("pack_click");
        game.show_menu();
    };
    // The touch handler asks only this list, so a button left out of it would be drawn but could
    // not be pressed.
    buttons_.add(button);
}

} // namespace dunmarrow
