/*
 * Lays the grass floor with its random tufts and places the decor of a field. Floor tiles, tufts
 * and decor live in separate groups, so rebuildFloorTiles can clear and lay the ground again
 * without touching the decor. Decor goes either under the units or among them, as the game data
 * says for its id, and is kept in the list that matches its group.
 */
#include "battle/field/scenery.hpp"

#include "battle/field/effects.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"

#include <algorithm>
#include <cmath>

namespace dunmarrow {

namespace {

constexpr Size kTileStep{122, 64};
// For a field 1000 wide the columns run to floor(3000 / 122) + 1 = 25.
constexpr double kWidthsCovered = 3; // the floor is not zoomed, so it reaches past the field
constexpr int kTuftKinds = 10;
// A draw above these gives the other tile, a mirrored one, and a tuft.
constexpr double kOtherTileOdds = 0.9;
// Three tiles in ten are mirrored, and by the next figure about one in seven gets a tuft.
constexpr double kMirrorOdds = 0.7;
constexpr double kTuftOdds = 0.85;

constexpr double kSeatHeight = 0.45; // of a decor's picture
constexpr double kMarkerRadius = 10;

int floored(double value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

Decor::Decor(Shell& game, std::string_view id) : Group(game.stage), _sname(id) {
    Sprite& sprite = addAnimation(game, *this, {}, id);
    // Without high graphics the decor stands still.
    if (!game.options.options_high) sprite.pause();
    // Lifts the picture above the decor's own position, by 45 for a height of 100. The floor keeps
    // the offset a whole number.
    sprite.setPosition({0, -std::floor(sprite.height() * kSeatHeight)});
    if (game.options.options_debug) addCircle({}, kMarkerRadius, kWhite.withAlpha(0.4));
}

Scenery::Scenery(Shell& game, Group& floor_mc, Group& back_mc, Group& objs_mc, double map_w)
    : game_(game), floor_(floor_mc), back_(back_mc), objects_(objs_mc), tufts_(back_mc.addGroup()), fieldWidth_(map_w) {
}

void Scenery::rebuildFloorTiles() {
    Random& random = game_.random;
    const auto plain = game_.stage.pictures.load("image/tiles/grass.png");
    const auto other = game_.stage.pictures.load("image/tiles/grass_add_1.png");
    const auto lay = [&](double column, double row) {
        const Point at{kTileStep.w * column, kTileStep.h * row};
        Image& tile = floor_.add<Image>(random.uniform() > kOtherTileOdds ? other : plain);
        tile.setPosition(at);
        if (random.uniform() > kMirrorOdds) tile.xScale = -1;
        // Most tiles end here, before the draws that choose and place a tuft.
        if (random.uniform() <= kTuftOdds) return;
        const std::string path = fmt::format("image/decor/grass_decor_{}.png", random.between(1, kTuftKinds));
        const Point shift{std::floor(kTileStep.w * random.uniform()), std::floor(kTileStep.w * random.uniform())};
        tufts_.addImage(path, at - shift / 2);
    };

    floor_.removeChildren();
    tufts_.removeChildren();
    const Size screen{game_.W, game_.H};
    // A screen wider than the field needs more columns on the left: 1366 against 1000 gives
    // floor(732 / 122) + 1 = 7, so the loop starts at -8.
    const int extraColumns = screen.w > fieldWidth_ ? floored((screen.w - fieldWidth_) * 2 / kTileStep.w) + 1 : 0;
    for (int i = -1 - extraColumns; i <= floored(kWidthsCovered * fieldWidth_ / kTileStep.w) + 1; ++i) {
        for (int j = 0; j <= floored(screen.h / kTileStep.h) + 2; ++j) {
            lay(i, j);
            // A second grid, half a step off in both directions, fills the gaps between the tiles
            // of the first.
            lay(i + 0.5, j + 0.5);
        }
    }
}

void Scenery::add_decor_obj_ext(std::string_view id, Point at) {
    // Whole coordinates make the exact comparison in standsThere dependable: 10.2 and 10.7 are the
    // same place.
    at = {std::floor(at.x), std::floor(at.y)};
    if (!game_.game_art.findLink(id)) return logLine("NO DECOR: {}", id);
    const auto standsThere = [&](const Ref<Decor>& other) { return other && other->position() == at; };
    // Two pieces on one spot are only reported; the new one is still added.
    if (std::ranges::any_of(decor_objs, standsThere) || std::ranges::any_of(decor_bg_objs, standsThere))
        logLine("ahtung: {}", id);

    // Chooses both the group and the list, which have to agree.
    const bool under = game_.content.data_xml.decorLiesUnderUnits(id);
    Decor& decor = (under ? back_ : objects_).add<Decor>(game_, id);
    decor.setPosition(at);
    (under ? decor_bg_objs : decor_objs).emplace_back(decor);
}

} // namespace dunmarrow
