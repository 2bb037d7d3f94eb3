/*
 * Supplies the shared parts of the tabbed scenes: the bottom bar, the description pad that stands
 * on it and the corner disc. Sizes are in points and are multiplied by the game's graphics scale,
 * and the bar's top edge is the line from which the pad is placed. A scene adds its pad before it
 * describes anything, since that is when the three text lines are made.
 */
#include "annex/tabbed_scene.hpp"

#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr Color kBarColor = Color::fromBytes(30, 20, 16);
constexpr Color kTrimColor = Color::fromBytes(170, 120, 50);

// In points.
constexpr double kBarHeight = 50;
constexpr double kTrimWidth = 1.5;
constexpr double kMenuTabX = 25;
constexpr double kSecondTabX = 120;
constexpr double kTabStep = 70;
constexpr double kDiscRadius = 40;
constexpr Point kDiscInset{45, 40};
constexpr double kPadMargins = 24;

} // namespace

double TabbedScene::artScale() const {
    return game_.scaleGraphics / 2;
}

double TabbedScene::barTop() const {
    return game_.H - kBarHeight * game_.scaleGraphics;
}

void TabbedScene::addBottomBar(Tab current, bool withShop) {
    struct Button {
        Tab tab;
        const char* name;
        const char* picture;
    };
    // Listed from left to right as they stand on the bar.
    static constexpr Button kButtons[] = {
        {Tab::menu, "menu", "image/button/btnMenu"},    {Tab::achievments, "achievments", "image/button/btnAchiv"},
        {Tab::shop, "shop", "image/button/btnPremium"}, {Tab::skills, "skills", "image/button/btnUnit2"},
        {Tab::map, "map", "image/button/btnMap"},
    };

    const double sg = game_.scaleGraphics;
    const double y = (barTop() + game_.H) / 2;
    addRect({game_.W / 2, y}, {game_.W, kBarHeight * sg}, kBarColor);
    addLine({0, barTop()}, {game_.W, barTop()}, kTrimWidth * sg, kTrimColor);

    // Runs in points and is scaled only at use: 25, 120, 190, 260 and 330 with the shop. Without
    // it the loop skips ahead before x moves, so skills and map close up to 190 and 260.
    double x = kMenuTabX;
    for (const Button& button : kButtons) {
        if (button.tab == Tab::shop && !withShop) continue;
        if (button.tab == current) addImage("image/button/icoBtnSelect.png", {x * sg, y}, artScale());
        // The current tab keeps its button, but a press on it does nothing, so the scene is not
        // opened over itself.
        addHintedButton(button.picture, {x * sg, y}, artScale(), button.name, [this, tab = button.tab, current] {
            if (tab != current) follow(tab);
        });
        x = button.tab == Tab::menu ? kSecondTabX : x + kTabStep;
    }
}

// The achievements have no scene of their own here: they are the city scene, told by bld_type what
// to show.
void TabbedScene::follow(Tab tab) {
    SceneParams achievements;
    achievements.bld_type = "achievments";
    switch (tab) {
    case Tab::menu: return leaveFor(SceneId::screenMenu);
    case Tab::achievments: return leaveFor(SceneId::screenCity, achievements);
    case Tab::shop: return leaveFor(SceneId::screenShop);
    case Tab::skills: return leaveFor(SceneId::screenAbility);
    case Tab::map: return leaveFor(SceneId::screenMap);
    }
}

Image& TabbedScene::addPad(std::string_view path, const std::array<PadLine, 3>& lines) {
    const double sg = game_.scaleGraphics;
    Image& pad = addImage(path, {}, artScale());
    // The place depends on the picture's height, so it is set after the image is made: its lower
    // edge then rests on the bar.
    pad.setPosition({game_.W / 2, barTop() - pad.contentHeight() / 2});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Point at{pad.x, pad.y + lines[i].drop * sg + game_.options.options_txt_offset};
        // The lines start empty and are added after the pad, so that they lie over it.
        lines_[i] = addText("", at, fontMain, lines[i].size * sg);
        // A pad without a picture gives no width to go by, so its lines are left as they are.
        if (pad.picture()) lines_[i]->shrinkToFit(pad.contentWidth() - kPadMargins * sg);
    }
    return pad;
}

// Requires addPad to have run, because the lines are unset until then.
void TabbedScene::describe(const std::array<std::string, 3>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines_[i]->setText(texts[i]);
}

Point TabbedScene::addActionDisc() {
    const double sg = game_.scaleGraphics;
    // With a 480 by 320 screen and a scale of 1 the centre is (435, 280), so the disc touches the
    // bottom edge and stops 5 points short of the right one.
    Circle& disc = addCircle(Point{game_.W, game_.H} - kDiscInset * sg, kDiscRadius * sg, kBarColor);
    disc.stroke = kTrimColor;
    disc.strokeWidth = kTrimWidth * sg;
    return disc.position();
}

} // namespace dunmarrow
