#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

struct CampaignLevel;

// One level's place on the map: its icon or a lock, and a star for the best difficulty won.
class map_item : public FaceItem {
public:
    struct Neighbour {
        map_item* item;
        Point direction; // 100 long
    };

    map_item(Shell& shell, const CampaignLevel& level, Point at, bool open);

    const CampaignLevel& xml;
    const std::string map_name;
    const bool open_map;
    std::vector<Neighbour> nexts;
    Ref<Image> ico;
    Ref<Image> star_mc;
    Ref<Image> lock;

    Image& addStar(int difficulty);
    // Hides the icon under a lock, for the opening to be played.
    void cover();
    // The neighbour that lies most nearly the way of a direction key; null when none lies that way.
    map_item* neighbourToward(Key direction) const;
};

// The tall picture of the land with the levels and the paths between them. It fills the screen's width and
// scrolls up and down.
class MapView : public Group {
public:
    explicit MapView(Shell& shell);

    // In campaign order.
    const std::vector<map_item*>& markers() const { return markers_; }
    map_item* find(std::string_view tag) const;

    void scrollBy(double dy);
    // Glides until the marker is `below` units of the picture under the top of the screen, or as near as it can.
    void scrollTo(const map_item& marker, double below, Millis time);

private:
    void add_point(const CampaignLevel& level, bool open);
    void link(map_item& from, map_item& to);
    Point placeOf(const CampaignLevel& level) const;
    double fitScreen(double top) const;
    void showAnOpenLevel();

    Shell& shell_;
    double margin_;
    Size picture_;
    Ref<Group> paths_;
    std::vector<map_item*> markers_;
};

} // namespace dunmarrow
