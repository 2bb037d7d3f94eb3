/*
 * Lays out a tile for each achievement, two lines of text below them and, if the option is on, two
 * network buttons. Tiles and buttons share items_list, through which touched finds the item under
 * the finger. A chosen tile leads to show_info, which replaces both texts. Until then the
 * description holds the count of unlocked achievements.
 */
#include "kingdom/achievements_window.hpp"

#include "kingdom/achievement_progress.hpp"
#include "kingdom/labels.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr double kContentHeight = 214;

constexpr double kTileSide = 40;
constexpr double kTileStep = 48;
constexpr double kTilesTop = 40;
// A row ends once two more tiles would not fit beside those it has, less half a tile of tolerance.
constexpr double kRowSlack = 1.5; // in tiles
constexpr double kOutlineCorner = 10;
constexpr double kOutlineWidth = 3;
constexpr Color kOutlineColor{0.98, 0.98, 0.98, 0.71};

// From the bottom of the window.
constexpr double kTitleRise = 36;
constexpr double kDescriptionRise = 18;
constexpr double kButtonRise = 20;
constexpr double kTitleSize = 22;
constexpr double kDescriptionSize = 16;
constexpr double kButtonOffset = 180;
// The button centres lie 2 * 180 = 360 apart, which leaves 20 at either end for half a button.
constexpr double kTextRoom = 320; // between the buttons

} // namespace

buildingAchievments::buildingAchievments(screenCity& city)
    : CityWindow(city, "achievments", screenLess(city, 40, 86, kContentHeight), kFaintHighlight) {
    items_list.hitTest = withinOwnRadius();
    addTiles();

    const korviAchievements& registry = game_._itemAchievement;
    const auto unlocked = std::ranges::count_if(
        registry._list, [&](const AchievementObj& achievement) { return registry.unlocked(achievement.item_id); });
    // Empty until a tile is chosen.
    title_ = addLabel(game_, content_, "", {room_.w / 2, room_.h - kTitleRise}, kTitleSize, kTextRoom);
    description_ = addLabel(game_, content_, fmt::format("{}/{}", unlocked, registry._list.size()),
                            {room_.w / 2, room_.h - kDescriptionRise}, kDescriptionSize, kTextRoom);

    // What follows belongs to the network alone, so anything needed without it must be built above
    // this line.
    if (!game_.options.options_gamecenter) return;
    addNetworkButton(-1, "image/gui_map/scores.png", "leaderboards", [this] { game_.network.showLeaderboards(); });
    addNetworkButton(1, "image/gui_map/rewards.png", "achievments", [this] { game_.network.showAchievements(); });
}

// A row fills from its centre outwards, right before left.
void buildingAchievments::addTiles() {
    // Counts from 1 within the row. Places 1 to 5 stand at steps 0, 1, -1, 2 and -2 from the
    // centre.
    int place = 1;
    double y = kTilesTop;
    for (const AchievementObj& achievement : game_._itemAchievement._list) {
        const bool onLeft = place % 2 == 1;
        const int steps = onLeft ? -(place / 2) : place / 2;
        addTile(achievement, {room_.w / 2 + kTileStep * steps, y});
        // A row ends only after a tile on the left, so that full rows stay symmetrical. In a room
        // 480 wide, which is 10 steps, place 7 gives 8.5 and goes on, while place 9 gives 10.5 and
        // ends the row.
        if (onLeft && place + kRowSlack >= room_.w / kTileStep) {
            // The increment below makes this 1, the centre of the next row.
            place = 0;
            y += kTileStep;
        }
        ++place;
    }
}

void buildingAchievments::addTile(const AchievementObj& achievement, Point at) {
    auto& tile = content_.add<FaceItem>(at);
    tile.w = tile.h = kTileSide;
    // Circles of radius 20 on centres 48 apart do not overlap.
    tile.r = kTileSide / 2;
    game_._itemAchievement.createIco(tile, achievement).setScale(1);

    // The fill is fully transparent, so only the stroke can ever show, and the outline as a whole
    // starts hidden.
    Rect& outline = tile.addRoundedRect({}, {kTileSide, kTileSide}, kOutlineCorner, kWhite.withAlpha(0));
    outline.stroke = kOutlineColor;
    outline.strokeWidth = kOutlineWidth;
    outline.blend = Blend::add;
    outline.alpha = 0;
    tile._over = outline;
    // The number is captured by value. Running the action after the selection does no harm, as
    // show_info only sets the same texts again.
    tile.act = tile.onSelect = [this, number = achievement.item_id] { show_info(number); };
    items_list.add(tile);
}

void buildingAchievments::addNetworkButton(double side, std::string_view icon, std::string hintKey,
                                           std::function<void()> action) {
    auto& button = content_.add<FaceItem>(Point{room_.w / 2 + side * kButtonOffset, room_.h - kButtonRise});
    button.w = button.h = button.addGlowing("image/gui_map/lvl_bg.png", 0.5).height() / 2;
    button.r = button.h / 2;
    button.addImage(icon, {}, 0.5);
    button.hint_txt = std::move(hintKey);
    // Unlike a tile, a button sets no onSelect, since selecting it should not yet open another
    // view.
    button.act = std::move(action);
    items_list.add(button);
}

// The number serves both as part of the text keys and as a value of Achievement, so the two
// numberings must stay the same.
void buildingAchievments::show_info(int number) {
    std::string title = game_.get_txt(fmt::format("achiv_{}", number));
    if (game_.options.options_debug) title += fmt::format("({})", number);
    const int percent =
        achievementPercent(static_cast<Achievement>(number), game_.progress, game_.content.maps).value_or(100);
    if (percent < 100) title += fmt::format(" ({}%)", percent);

    title_->setText(title);
    description_->setText(game_.get_txt(fmt::format("achiv_{}_txt", number)));
}

// The selection outlasts the touch, so that the highlight stays with the text below.
void buildingAchievments::touched(const TouchEvent& event) {
    // A cancelled touch must not run the item that it was on.
    if (event.phase == TouchPhase::cancelled) return;
    const FaceItem* item = items_list.pick(event.position());
    if (!item) return;
    if (event.isDown())
        item->showHint(game_);
    else
        item->run();
}

} // namespace dunmarrow
