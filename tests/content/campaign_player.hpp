#pragma once

#include "rules/battle_records.hpp"
#include "support/player.hpp"

namespace dunmarrow {

class FaceItem;
class Progression;
struct CampaignLevel;

// Plays the campaign by touches alone: it shops in the city, appoints heroes, fills the roster on the map and leaves
// the battles to autoplay. It buys nothing from the store. Between battles it stands on the map.
class CampaignPlayer : public Player {
public:
    // Goes from the title menu to the map.
    explicit CampaignPlayer(const Scenario& scenario);

    // One battle, its results, and the visit to the city that follows.
    LevelObj fight(const CampaignLevel& level, int difficulty = 1);
    // Puts the types that suit the level into the roster; fight does so too.
    void fillRoster(const CampaignLevel& level);

private:
    Progression& progress();
    int levelOf(std::string_view id);
    // The topmost item of the screen that stands for this id.
    const FaceItem* findItem(std::string_view utype);
    void tapItem(std::string_view utype);
    void tapAndSettle(Point at);

    void arriveOnMap();
    void enter(const CampaignLevel& level, int difficulty);

    void visitCity(bool lost);
    void appointHero(int slot, UnitType type);
    void openWindow(std::string_view utype);
    // Each is false when the gold does not reach.
    bool buy(const std::string& id);
    bool learnPerks(std::size_t count);
};

} // namespace dunmarrow
