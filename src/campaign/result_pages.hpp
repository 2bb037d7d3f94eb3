#pragma once

#include "engine/group.hpp"
#include "rules/battle_records.hpp"

#include <deque>

namespace dunmarrow {

class Game;

// One page of the results. It slides in and fills itself a step at a time. Steps change the profile as they show,
// so a page is finished before it is left. The battle's records are the scene's, and outlive it.
class ResultPage : public Group {
public:
    // A centred row of tiles, in points.
    struct Row {
        double y;
        double step;
        double scale;
    };

    // Takes all the steps that are left.
    void finish();

protected:
    ResultPage(Game& game, const LevelObj& level, const StatsObj& stats, std::string_view titleKey);

    void addStep(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // A point of the page, given in points from the middle of its top.
    Point place(double x, double y) const;
    Text& add_center_txt(const std::string& text, double y, double size);
    Group& addTile(const Row& row, std::size_t index, std::size_t count, UnitType type, const std::string& label);
    static void addLabel(Group& tile, const std::string& text, double y);

    Game& game_;
    const LevelObj& level_;
    const StatsObj& stats_;
    const double frameHeight_; // points

private:
    void turnHandler(Millis dt);
    void showByOne();

    std::deque<std::function<void()>> steps_;
    Millis countdown_;
};

// The first page: the result, the gold, the stars, the kills and where the silver came from.
class SpoilsPage : public ResultPage {
public:
    SpoilsPage(Game& game, const LevelObj& level, const StatsObj& stats, double gold);

private:
    void addStars();
    void addKills();
    void addSilverChart();
};

// The second page: the experience of the army and of the heroes.
class ArmyPage : public ResultPage {
public:
    ArmyPage(Game& game, const LevelObj& level, const StatsObj& stats);

private:
    void rewardTroop(UnitType type, std::size_t index, std::size_t count);
    void addHeroesRow();
    void showHero(int uid, std::size_t index, std::size_t count);
    void addGrowthTile(const Row& row, std::size_t index, std::size_t count, UnitType type, double gained, int level,
                       bool levelledUp);

    std::vector<UnitType> unlocked_; // types that have just become available as heroes
};

} // namespace dunmarrow
