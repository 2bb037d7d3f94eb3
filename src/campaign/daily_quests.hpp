#pragma once

#include "kit/face_item.hpp"
#include "rules/constants.hpp"

namespace dunmarrow {

// The day's quests on the map: a column of icons at the right edge, each paid when it is complete and claimed; a
// countdown to the next day once all are; and for the controller a popup that lists them.
class DailyQuests : public Group {
public:
    // Starts the counters afresh on a new day. The icons join `targets`, which outlives it.
    DailyQuests(Shell& shell, TouchList& targets);

    void showRewardsPopup();
    bool popupOpen() const { return bool(reward_popup); }
    // Any key does this while the popup is open.
    void claimOrClose();

private:
    struct Icon {
        Quest quest;
        FaceItem* item;
        Ref<Group> captions; // in the popup
    };

    void resetOnNewDay();
    Text& addBadge(Group& icon, Image& picture, double plateWidth);
    void addQuestIcon(Quest quest, int points, int target);
    void addCountdown();
    void claim(Quest quest);
    void addCaptions(Icon& icon, double y, Millis delay);
    void hideRewardsPopup();
    // Where the icon at that place in the column stands now: at the edge, or in the popup.
    Point placeOf(std::size_t index) const;

    Shell& shell_;
    TouchList& targets_;
    std::vector<Icon> icons_;
    Ref<Text> countdown_;
    Ref<Group> reward_popup;
    Ref<Rect> veil_;
};

} // namespace dunmarrow
