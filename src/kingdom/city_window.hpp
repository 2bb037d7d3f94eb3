#pragma once

#include "kit/face_item.hpp"
#include "kit/scene.hpp"

namespace dunmarrow {

class Game;
class screenCity;

inline constexpr Millis kWindowSlideTime = 2 * CONST_RELEASE_TIME;

// The highlight of the windows whose icons glow rather than light up.
inline constexpr Highlight kFaintHighlight{kSlowHighlight.in, kSlowHighlight.out, 0.3};

// The size of a window, in points. In controller mode none is higher than the room above the icon row.
struct WindowShape {
    double width;
    double height;
    double contentHeight = 0; // what its layout needs; in a lower window the content is drawn smaller
};

// A window that slides in over the city, which owns it and has at most one open. It is built anew from the
// profile each time it opens. Its origin is its top-left corner.
class CityWindow : public ModalHost {
public:
    double w = 0; // on the screen
    double h = 0;

    // What a finger can choose, and unless the window says otherwise what the controller's pointer can.
    TouchList items_list;
    virtual bool takesPointer() const { return true; }

    // The city calls this just before the window slides out. From then on it takes no touches.
    virtual void removeAll() { touches_.cancel(); }

protected:
    CityWindow(screenCity& city, std::string_view titleKey, WindowShape shape, Highlight look = {});

    // Hears the touches on the window, which then go on to the city.
    virtual void touched(const TouchEvent& event) = 0;

    // A length of the content, in screen units.
    double onScreen(double points) const { return points * content_.xScale; }

    // Adds an item to a window that is open already.
    void add_button(FaceItem& item);
    // In debug builds a dot follows the finger.
    void addTouchDot();

    screenCity& _parent;
    Game& game_;
    Group& content_; // laid out in points
    Size room_;      // the window's size, in the content's units

private:
    Subscription touches_;
};

// A modal panel with a row of choices that the controller's left and right keys step through.
class ListModal : public Modal {
public:
    using Modal::Modal;

    std::vector<FaceItem*> list; // its own children; never empty
    std::size_t list_i = 0;
};

// A window as wide and as high as the screen, less these margins.
WindowShape screenLess(const screenCity& city, double sideMargins, double heightMargins, double contentHeight = 0);

} // namespace dunmarrow
