#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// The controller's four buttons, each with the keyboard key that does the same.
constexpr bool isButtonA(Key key) {
    return key == Key::buttonA || key == Key::space;
}
constexpr bool isButtonB(Key key) {
    return key == Key::buttonB || key == Key::deleteBack;
}
constexpr bool isButtonX(Key key) {
    return key == Key::buttonX || key == Key::u;
}
constexpr bool isButtonY(Key key) {
    return key == Key::buttonY || key == Key::y;
}
constexpr bool isDirection(Key key) {
    return key == Key::up || key == Key::down || key == Key::left || key == Key::right;
}

// The box that marks the pointed item.
struct PointerStyle {
    Color fill;
    double corner = 3;  // points
    bool behind = true; // under the item and its siblings, or over them
};

// How the direction keys choose. Left and right go to the nearest item of the same row. Up and down scan the
// list, taking each item that is better aligned than the best so far and no further off vertically.
struct PointerSearch {
    bool wrapRows = false;   // past the end of a row comes its other end
    bool byDistance = false; // alignment is the straight distance, not the sideways one
    bool upToTopRow = false; // going up, no nearer vertically instead of no further
};

// The pointer of controller mode: a list of targets, the index of the pointed one, and the box that marks it.
// The index keeps its value when the list changes.
class Pointer : public FaceItems {
public:
    Pointer(Shell& shell, PointerStyle style) : shell_(shell), style_(style) {}

    std::size_t index = 0;
    // Runs after the pointer has arrived on an item, and after the item's own `onSelect`.
    std::function<void(FaceItem&)> onArrive;

    // Null when the index is past the end.
    FaceItem* current() const;

    // Marks any item, also one that is not in the list.
    void pointer_set(FaceItem& item);
    void pointer_refresh();
    // Points at an item of the list.
    void moveTo(const FaceItem& item);

    // These click and give true when the pointer has moved.
    bool move(Key direction, const PointerSearch& search = {});
    bool step(int places); // along the list, wrapping

private:
    Shell& shell_;
    PointerStyle style_;
    Ref<Rect> body_;
    Ref<FaceItem> marked_;
};

} // namespace dunmarrow
