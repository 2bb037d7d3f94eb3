#pragma once

#include "campaign/return_sequence.hpp"
#include "kit/pointer.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class ArmyPanel;
class DailyQuests;
class Game;
class Legend;
class RosterBar;

// The campaign map. It puts the land, the roster, the quests and the story book together, routes touches and
// controller keys to them, and opens the one window that leads into a battle.
class screenMap : public Scene {
public:
    explicit screenMap(Game& game);

    void removeAll() override;

private:
    enum class TouchMode { none, menu_bottom, scroll };

    void addTouchControls();
    void addBackButton(double centreLine);
    void addStoryBook();
    void addControllerControls();
    void offerMarkers();

    bool isInReach(const FaceItem& target, Point touch) const;
    void touched(const TouchEvent& event);
    void pointAt(Point touch);
    void actAt(Point touch);

    void keyReleased(Key key);
    void keyPressed(Key key);
    void movePointer(Key direction);
    void pressA();
    void pressY();

    void chooseByTouch(const map_item& marker);
    void chooseByKey(const map_item& marker);
    void closeWindow();
    void goBack();
    void leaveForCity();
    void showStory();

    Game& game_;
    const int slotCount_;
    const double unit_; // the size of the round buttons
    MapView& map_;
    Ref<Group> gui_;
    Ref<RosterBar> rosterBar_;
    Ref<DailyQuests> quests_;
    Ref<Group> window_;        // the difficulty window or the army panel
    Ref<ArmyPanel> armyPanel_; // when it is the latter
    Ref<Legend> yellow_;
    std::optional<ReturnSequence> returnSequence_;

    TouchList targets_;
    TouchMode mode_ = TouchMode::none;
    TouchEvent lastTouch_;
    Pointer pointer_;
    Subscription touches_;
    Subscription keys_;
};

} // namespace dunmarrow
