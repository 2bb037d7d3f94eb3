#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

inline constexpr Millis CONST_TOUCH_TIME = 70;
inline constexpr Millis CONST_RELEASE_TIME = 110;

// How a highlight comes and goes.
struct Highlight {
    Millis in = CONST_TOUCH_TIME;
    Millis out = CONST_RELEASE_TIME;
    double alpha = 1;
};
inline constexpr Highlight kSlowHighlight{180, 300};

// Something that a finger or the controller's pointer can choose. Its origin is its centre.
class FaceItem : public Group {
public:
    explicit FaceItem(Stage& stage, Point at = {}) : Group(stage) { setPosition(at); }

    std::string utype;
    std::string hint_txt; // a text key or a finished text; where it is empty, `utype` is the key
    double w = 0;         // in its parent's units
    double h = 0;
    double r = 0;
    Ref<Node> _over;
    bool _selected = false;
    std::function<void()> act;
    std::function<void()> onSelect; // whenever a finger or the pointer is on it

    // Adds a picture as the highlight, clear until the item is selected.
    Image& addOver(std::string_view path, double scale = 1);
    // Adds a picture with a brighter copy of itself as the highlight; gives the picture.
    Image& addGlowing(std::string_view path, double scale = 1);
    // Adds the usual icon frame with its highlight; gives the frame.
    Image& addIconFrame(double scale = 1);

    void select(const Highlight& highlight = {});
    void release(const Highlight& highlight = {});

    // Shows its hint, or clears the bar when it has none.
    void showHint(Shell& shell) const;
    // Runs `act` when it has one; that may replace `act` or remove the item.
    void run() const;

private:
    void fadeOver(double to, Millis time);

    Subscription fade_;
};

// Whether a point of the screen is close enough to an item to choose it.
using HitTest = std::function<bool(const FaceItem& item, Point onScreen)>;

// However large the scale, most screens reach no further than this squared distance.
inline constexpr double kMaxReachSquared = 9999;

HitTest withinRadius(double radius); // in screen units
HitTest withinReach(double radius);  // the same, and within kMaxReachSquared
HitTest withinBox(double share = 1); // that share of the item's own w by h
HitTest withinOwnRadius();           // the item's own r

// Items in order. It does not own them: one that is removed from the stage drops out.
class FaceItems {
public:
    void add(FaceItem& item);
    void insertAt(std::size_t index, FaceItem& item);
    void remove(const FaceItem& item);
    void removeIf(const std::function<bool(const FaceItem&)>& unwanted);
    void clear() { items_.clear(); }

    std::vector<FaceItem*> items() const;

private:
    std::vector<Ref<FaceItem>> items_;
};

// What becomes of an item's hint when the finger moves on to nothing.
enum class SlidingOff { clearsHint, keepsHint };

// The items of a screen that a finger highlights and picks.
class TouchList : public FaceItems {
public:
    explicit TouchList(HitTest test, Highlight look = {}) : hitTest(std::move(test)), highlight_(look) {}

    HitTest hitTest;

    // The nearest item that passes the hit test, the earlier of two alike; or null.
    FaceItem* nearest(Point onScreen) const;
    // Selects that one and releases the others.
    FaceItem* pick(Point onScreen);
    void releaseAll();

    // The usual handling of a touch. While the finger is down, the item under it is highlighted and hinted. When
    // it lifts, everything is released, the hint bar is cleared and the item under it is given; else null.
    FaceItem* follow(Shell& shell, const TouchEvent& event, SlidingOff slidingOff = SlidingOff::clearsHint);

private:
    Highlight highlight_;
};

} // namespace dunmarrow
