/*
 * Shows what a battle brought, in two pages that share one mechanism. A page's constructor draws
 * its fixed parts and queues the rest as steps; the frame handler then takes a step at each
 * interval, and `finish` takes all that remain at once. Steps also write to the profile: new
 * bestiary entries, troop experience and quest points. Their order therefore matters, above all on
 * the army page, where the troops' steps find the unlocked types that the heroes' row then lists.
 */
#include "campaign/result_pages.hpp"

#include "campaign/battle_outcome.hpp"
#include "engine/strings.hpp"
#include "kit/legend.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

namespace {

constexpr Millis kStepTime = 300;

// In points.
constexpr double kSideMargin = 60;
constexpr double kFrameTop = 12;
constexpr double kCaptionSize = 16;
constexpr double kChartNeeds = 260; // of frame height
constexpr double kChartY = 250;
constexpr double kChartLength = 300;

constexpr ResultPage::Row kKillsRow{.y = 190, .step = 50, .scale = 0.5};
constexpr ResultPage::Row kTroopsRow{.y = 100, .step = 52, .scale = 0.6};
constexpr ResultPage::Row kHeroesRow{.y = 200, .step = 70, .scale = 0.7};

constexpr Color kTitleGold = Color::fromBytes(255, 214, 110);

// The pointer to member lets one loop read a different field of the level for each part of the
// chart. Entries are matched by index with the result of `silverShares`, so the two must keep the
// same order.
struct SilverSource {
    const char* key;
    double LevelObj::*silver;
    Color colour;
};
constexpr SilverSource kSilverSources[]{{"castle", &LevelObj::silver_city, {0, 0, 1, 0.4}},
                                        {"taxes", &LevelObj::silver_taxes, {0, 1, 0, 0.4}},
                                        {"kills", &LevelObj::silver_kills, {1, 0, 0, 0.4}}};

} // namespace

// The frame height is in points, at most 270. A screen 600 high at scale 2 gives 300 - 40 = 260,
// which leaves out the silver chart; one 800 high gives the full 270 and has it.
ResultPage::ResultPage(Game& game, const LevelObj& level, const StatsObj& stats, std::string_view titleKey)
    : Group(game.stage), game_(game), level_(level), stats_(stats),
      frameHeight_(std::min(game.H / game.scaleGraphics - 40, 270.0)), countdown_(kStepTime) {
    const double sg = game.scaleGraphics;
    Panel& frame = addWindowBody(game, *this, game.W - 2 * kSideMargin * sg, frameHeight_ * sg);
    addStoneWall(frame);
    frame.setPosition(Point{kSideMargin, kFrameTop} * sg);
    if (game.options.options_console)
        frame.addImage(consoleButtonPath(game, "green"), {frame.w - 4 * sg, frame.h - 4 * sg}, sg / 4).setAnchor(1, 1);
    add_center_txt(game.get_txt(titleKey), 38, 42).fill = level.win > 0 ? kTitleGold : kWhite;

    // The page starts one screen's width to the right and slides in to x 0.
    setPosition({game.W, 10 * sg});
    tween({.time = 400, .easing = Easing::outQuad, .x = 0});
    onFrame([this](Millis dt) { turnHandler(dt); });
}

// Adding the interval, rather than setting it, carries the overrun into the next wait. With frames
// of 16 ms, 300 falls to -4 after 19 frames; the next frame makes it 296 and takes a step.
void ResultPage::turnHandler(Millis dt) {
    if (steps_.empty()) return;
    if (countdown_ < 0) {
        countdown_ += kStepTime;
        showByOne();
    } else {
        countdown_ -= dt;
    }
}

// The step leaves the queue before it runs, so it cannot be taken twice, and any steps that it
// adds wait behind those already queued.
void ResultPage::showByOne() {
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

// The queue is tested anew each time, so steps added by other steps are taken too, such as the
// heroes' tiles.
void ResultPage::finish() {
    while (!steps_.empty())
        showByOne();
}

// Only x is measured from the middle: on a screen 1600 wide at scale 2, {-80, 120} becomes {640,
// 240}.
Point ResultPage::place(double x, double y) const {
    return {game_.W / 2 + x * game_.scaleGraphics, y * game_.scaleGraphics};
}

Text& ResultPage::add_center_txt(const std::string& text, double y, double size) {
    return addText(text, place(0, y), fontMain, size * game_.scaleGraphics);
}

// A row too long for the frame closes up.
Group& ResultPage::addTile(const Row& row, std::size_t index, std::size_t count, UnitType type,
                           const std::string& label) {
    // Half a step is added so that the row is centred for odd and even counts alike: three tiles
    // 50 apart stand at -50, 0 and 50. On a screen 480 points wide the room is 340, so ten tiles
    // close up from 50 to 34 apart.
    const auto tiles = static_cast<double>(count);
    const double room = game_.W / game_.scaleGraphics - 2 * kSideMargin - 20;
    const double step = std::min(row.step, room / tiles);
    Group& tile = addGroup(place((static_cast<double>(index) + 0.5 - tiles / 2) * step, row.y));
    tile.setScale(row.scale * game_.scaleGraphics);
    tile.addImage(unitIconPath(unitData(type).id));
    addLabel(tile, label, 40);
    return tile;
}

// Positions and sizes are in the tile's own units, so the label shrinks and grows with the tile.
void ResultPage::addLabel(Group& tile, const std::string& text, double y) {
    tile.addRect({0, y}, {60, 20}, kBlack.withAlpha(0.7));
    tile.addText(text, {0, y}, fontMain, 22).shrinkToFit(80);
}

SpoilsPage::SpoilsPage(Game& game, const LevelObj& level, const StatsObj& stats, double gold)
    : ResultPage(game, level, stats, level.win > 0 ? "victory" : "defeat") {
    add_money_mc(game, *this, gold, place(0, 71)).setScale(game.scaleGraphics / 2);
    addStars();
    addKills();
    if (frameHeight_ > kChartNeeds) addSilverChart();
}

// The pictures underneath appear at once, and the stars won grow over them one by one. Each
// difficulty takes its step even when it was not won, so the kills after them start at the same
// time whatever the result; a defeat, with win 0, adds no star.
void SpoilsPage::addStars() {
    const double size = game_.scaleGraphics;
    for (int i = 1; i <= kMaxDifficulty; ++i) {
        const Point at = place((i - 2) * 80, 120);
        addImage(fmt::format("image/gui_map/win{}_.png", i), at, size);
        addStep([this, i, at, size] {
            if (i > level_.win) return;
            Image& star = addImage(fmt::format("image/gui_map/win{}.png", i), at, 0.0001);
            star.tween({.time = 500, .easing = Easing::outQuad, .xScale = size, .yScale = size});
        });
    }
}

// A type killed in a won battle is met, and enters the bestiary.
void SpoilsPage::addKills() {
    // Each type gets one tile, in the order of its first kill; its number is counted when the tile
    // appears. Kills of A, B, A give two tiles, marked 2 and 1.
    std::vector<UnitType> types;
    for (const UnitType type : stats_.kills_list)
        if (std::ranges::count(types, type) == 0) types.push_back(type);
    if (!types.empty()) add_center_txt(game_.get_txt("kills") + ":", 165, kCaptionSize);

    for (std::size_t i = 0; i < types.size(); ++i)
        addStep([this, i, count = types.size(), type = types[i]] {
            // Only a type still at level 0 is raised, so later wins over it leave its level alone.
            const std::string& id = unitData(type).id;
            if (level_.win > 0 && game_.progress.login_obj_get_item_lvl(id) < 1)
                game_.progress.login_obj_add_item_lvl(id);
            addTile(kKillsRow, i, count, type, std::to_string(std::ranges::count(stats_.kills_list, type)));
        });
}

// The parts lie end to end from the left. Shares of 0.5, 0.3 and 0.2 give lengths of 150, 90 and
// 60 with their middles at -75, 45 and 120.
void SpoilsPage::addSilverChart() {
    const double sg = game_.scaleGraphics;
    const auto shares = silverShares(level_);
    double left = -kChartLength / 2;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double length = kChartLength * shares[i];
        addStep([this, sg, i, length, middle = left + length / 2] {
            // The caption and the pale strip belong to the first step, so that they come in with
            // the first part and lie beneath all of them.
            if (i == 0) {
                add_center_txt(game_.get_txt("silver") + ":", kChartY - 17, kCaptionSize);
                addRect(place(0, kChartY), {(kChartLength + 4) * sg, 12 * sg}, kWhite.withAlpha(0.35));
            }
            const SilverSource& source = kSilverSources[i];
            addRect(place(middle, kChartY), {length * sg, 10 * sg}, source.colour);
            addText(numberText(std::floor(level_.*source.silver)), place(middle, kChartY), fontMain, 12 * sg);
            addText(game_.get_txt(source.key), place(middle, kChartY + 14), fontMain, 14 * sg).shrinkToFit(length * sg);
        });
        left += length;
    }
}

// The heroes' row is itself a step, behind all the troops. Built here directly, it would find
// `unlocked_` still empty.
ArmyPage::ArmyPage(Game& game, const LevelObj& level, const StatsObj& stats) : ResultPage(game, level, stats, "army") {
    addStep([this] { add_center_txt(game_.get_txt("troops"), 72, kCaptionSize); });
    const std::vector<UnitType> roster = game.progress.roster();
    for (std::size_t i = 0; i < roster.size(); ++i)
        addStep([this, i, count = roster.size(), type = roster[i]] { rewardTroop(type, i, count); });
    addStep([this] { addHeroesRow(); });
}

// The level is read on both sides of the added experience, because the difference between the two
// is what tells a level gained. Running this twice for a type would pay it twice.
void ArmyPage::rewardTroop(UnitType type, std::size_t index, std::size_t count) {
    Progression& progress = game_.progress;
    const UnitData& unit = unitData(type);
    const int gained = experienceFor(type, progress, level_, stats_);
    const int before = progress.login_obj_get_item_lvl(unit.id);
    progress.login_obj_add_xp(type, gained);
    const int level = progress.login_obj_get_item_lvl(unit.id);

    addGrowthTile(kTroopsRow, index, count, type, gained, level, level > before);
    // Only the step to one above the unit's own `lvl` counts as unlocking. With a `lvl` of 2,
    // going from 2 to 3 puts the type in the list, and going from 3 to 4 does not.
    if (level > before && level == unit.lvl + 1) unlocked_.push_back(type);
}

void ArmyPage::addHeroesRow() {
    std::vector<int> heroes;
    for (int slot = 1; slot <= kHeroSlots; ++slot)
        if (const HeroObj* hero = game_.progress.hero_get_obj(slot)) heroes.push_back(hero->id);
    // Both groups share one count and one running index, so they form a single centred row: new
    // types first, then the heroes in the order of their slots.
    const std::size_t count = unlocked_.size() + heroes.size();
    if (count == 0) return;

    add_center_txt(game_.get_txt("heroes"), 167, kCaptionSize);
    std::size_t index = 0;
    for (const UnitType type : unlocked_)
        addStep([this, type, count, i = index++] { addTile(kHeroesRow, i, count, type, game_.get_txt("unlocked")); });
    for (const int uid : heroes)
        addStep([this, uid, count, i = index++] { showHero(uid, i, count); });
}

// A hero who took no part leaves his place empty.
void ArmyPage::showHero(int uid, std::size_t index, std::size_t count) {
    // The lookups are used without a check, which relies on the uid having been taken from a
    // filled hero slot.
    const HeroObj& record = *game_.progress.hero_get_obj_by_id(uid);
    const UnitType type = get_unit_data_by_uid(uid)->type;
    // The search runs from the end, so if a type has several results the last one counts.
    const auto result = std::ranges::find(stats_.my_heroes.rbegin(), stats_.my_heroes.rend(), type, &HeroResult::_type);
    if (result == stats_.my_heroes.rend()) return;

    // The profile's record is the state to compare with: 120 experience in the result against 90
    // in the record shows as +30. The record is not written here.
    const bool levelledUp = result->_lvl != record.lvl;
    addGrowthTile(kHeroesRow, index, count, type, result->_xp - record.xp, result->_lvl, levelledUp);
    if (levelledUp) game_.progress.rewards_add_point(Quest::hero_level_up);
}

void ArmyPage::addGrowthTile(const Row& row, std::size_t index, std::size_t count, UnitType type, double gained,
                             int level, bool levelledUp) {
    // A level gained takes the place of the number, so the experience is not shown on that tile.
    const std::string label =
        levelledUp ? game_.get_txt("level_up") : "+" + numberText(gained) + game_.get_txt("xp_sc");
    Group& tile = addTile(row, index, count, type, fmt::format("{} {}", game_.get_txt("lvl"), level));
    addLabel(tile, label, 60);
    if (!levelledUp) return;
    // The effect may be absent, and then the tile simply goes without. Otherwise it is removed
    // after one run of its sequence.
    if (Sprite* glow = game_.game_art.addGfxEx(tile, {0, 30}, "levelup"))
        glow->after(glow->sequence().time, [glow] { glow->removeSelf(); });
}

} // namespace dunmarrow
