#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The parts that windows are built of. Each builder adds to `parent`; sizes are in the parent's units.

// How far a window's black fill stays inside its frame.
inline constexpr double kFillInset = 13;

// A group that knows the size it was built for. `dtxt` is its label, where it has one.
class Panel : public Group {
public:
    using Group::Group;

    double w = 0;
    double h = 0;
    Ref<Text> dtxt;
};

// A hollow frame, "bg_in" or "bg_out". Its origin is its centre, and it starts at (w/2, h/2).
Panel& add_bg(Group& parent, std::string_view name, double w, double h);
// The same with a black fill and, unless the title is empty, a title bar.
Panel& add_bg_title(Shell& shell, Group& parent, std::string_view name, double w, double h, const std::string& title);
// A title bar about its origin; at width 40 it holds 92 points of text. Longer titles are drawn smaller.
Panel& add_title(Shell& shell, Group& parent, const std::string& text, double w = 40);

// The usual window from (0, 0) to (w, h): black fill, frame, and a title bar unless the title is empty.
// Gives the group that holds them.
Panel& addWindowBody(Shell& shell, Group& parent, double w, double h, const std::string& title = {});

// Lays dim masonry over the black fill of a body that addWindowBody has made.
void addStoneWall(Panel& body);

// A bar about its origin, whose middle is `w` wide.
Panel& add_bar(Group& parent, std::string_view name, double w);
Panel& add_price_bar(Group& parent, double w);

// A sum of gold with its coin.
class GoldLabel : public Group {
public:
    GoldLabel(Stage& stage, double value);

    void setVal(double value);

    Text& money_dtxt;
};

GoldLabel& add_money_mc(Shell& shell, Group& parent, double value, Point at); // scaled by scaleGraphics
GoldLabel& add_price_tag(Group& parent, double value, Point at);              // on a price bar, not scaled

// The whole screen: a black veil, a picture that covers it, the publisher's title picture, the outer frame.
Rect& addVeil(Group& parent, double opacity = 1);
Image& addCover(Shell& shell, Group& parent, std::string_view path, double alpha = 1);
Image& addBackdrop(Shell& shell, Group& parent, double alpha = 1);
Panel& addScreenFrame(Shell& shell, Group& parent);

// Brings a node from clear to opaque.
Subscription fadeIn(Node& node, Millis time, Easing easing = Easing::linear);
// Slides a node sideways and then removes it.
void slideAway(Node& node, double toX, Millis time, Easing easing = Easing::linear);

std::string unitIconPath(std::string_view unitId);
std::string itemIconPath(std::string_view id, int level);
std::string ownedItemIconPath(const Shell& shell, std::string_view id); // at the player's level
// Adds a picture that need not exist, such as an item's at a level that nobody drew. It then shows nothing.
Image& addOptionalImage(Group& parent, std::string_view path, Point at = {}, double scale = 1);
// Makes a missile's picture serve as an icon: a narrow one is widened, and a low one raised clear of its figure.
void fitMissileIcon(Image& missile);

} // namespace dunmarrow
