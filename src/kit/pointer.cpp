/*
 * Moves a marker over a list of items for play without touch. `move` picks a neighbour by position
 * and `step` by place in the list; both end in `pointer_set`, which draws the box, switches the
 * highlight and runs the callbacks. Positions are compared in content coordinates, so items may
 * have different parents. The list is asked for afresh each time, and `index` may lie past its
 * end.
 */
#include "kit/pointer.hpp"

#include "kit/geometry.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Highlight kPointed{180, 180};
constexpr double kRowTolerance = 1;
constexpr double kFar = std::numeric_limits<double>::infinity();

using Targets = std::vector<FaceItem*>;

// `toward` is -1 for left and 1 for right. Of two in one place, the later wins.
FaceItem* findInRow(const Targets& targets, Point from, int toward, bool wrap) {
    const auto search = [&](bool ahead) {
        FaceItem* best = nullptr;
        double bestAdvance = kFar;
        for (FaceItem* target : targets) {
            const Point offset = target->localToContent() - from;
            const double advance = offset.x * toward;
            // An advance of 0 rules out the starting item itself. The tolerance lets items of one
            // row differ slightly in height.
            if (std::abs(offset.y) > kRowTolerance || advance == 0 || (advance > 0) != ahead) continue;
            if (advance <= bestAdvance) best = target, bestAdvance = advance;
        }
        return best;
    };
    FaceItem* next = search(true);
    // The second search looks behind, where the smallest advance is the farthest item. From 200
    // going right among 0, 100 and 200, the advances are -200 and -100, so 0 is chosen.
    return next || !wrap ? next : search(false);
}

// `toward` is -1 for up and 1 for down.
FaceItem* findInColumn(const Targets& targets, Point from, int toward, const PointerSearch& search) {
    const bool farFirst = toward < 0 && search.upToTopRow;
    FaceItem* best = nullptr;
    double bestRank = kFar;
    double bestAlignment = kFar;
    for (FaceItem* target : targets) {
        const Point offset = target->localToContent() - from;
        const double advance = offset.y * toward;
        // Say the list has an item 40 up and 10 aside, then one 80 up and 0 aside. Normally the
        // second fails, as 80 > 40; with `upToTopRow` the ranks are -40 and -80, and it wins.
        const double rank = farFirst ? -advance : advance;
        const double alignment = search.byDistance ? get_dd({}, offset) : std::abs(offset.x);
        if (advance <= 0 || rank > bestRank || alignment >= bestAlignment) continue;
        best = target, bestRank = rank, bestAlignment = alignment;
    }
    return best;
}

} // namespace

FaceItem* Pointer::current() const {
    const Targets targets = items();
    return index < targets.size() ? targets[index] : nullptr;
}

void Pointer::pointer_set(FaceItem& item) {
    // Dividing by the parent's scale keeps the margin the same on screen: at a graphics scale of 2
    // in a parent shrunk to 0.5, it is 4 units.
    const double point = shell_.scaleGraphics / item.parent()->toScreen().a; // in the parent's units
    // The box is made anew because the next item may have another parent and size.
    if (body_) body_->removeSelf();
    const Size size{item.w + 2 * point, item.h + 2 * point};
    body_ = item.parent()->addRoundedRect(item.position(), size, style_.corner * point, style_.fill);
    if (style_.behind) body_->toBack();
    body_->onFrame([&body = *body_, marked = Ref<FaceItem>(item)](Millis) {
        if (marked) body.setPosition(marked->position()); // it may still be sliding to its place
    });

    if (marked_ && marked_ != &item) marked_->release(kPointed);
    marked_ = item;
    item.select(kPointed);
    if (item.onSelect) item.onSelect();
    if (onArrive) onArrive(item);
}

void Pointer::pointer_refresh() {
    if (FaceItem* item = current()) pointer_set(*item);
}

void Pointer::moveTo(const FaceItem& item) {
    const Targets targets = items();
    // An item that is not in the list sets the index to the list's size, and nothing gets marked.
    index = static_cast<std::size_t>(std::ranges::find(targets, &item) - targets.begin());
    pointer_refresh();
}

bool Pointer::move(Key direction, const PointerSearch& search) {
    // Recovers when the list has shrunk below the index; an empty list still gives no current
    // item.
    if (!current()) index = 0;
    if (!current() || !isDirection(direction)) return false;
    const Point from = current()->localToContent();
    const int toward = direction == Key::left || direction == Key::up ? -1 : 1;
    const FaceItem* next = direction == Key::left || direction == Key::right
                               ? findInRow(items(), from, toward, search.wrapRows)
                               : findInColumn(items(), from, toward, search);
    if (!next) return false;
    shell_.sound_play("pack_click");
    moveTo(*next);
    return true;
}

bool Pointer::step(int places) {
    const auto count = std::ssize(items());
    if (count == 0) return false;
    // Adding the count before the second remainder handles steps backwards: from 0 of 5, -1 gives
    // (-1 + 5) % 5 = 4.
    index = static_cast<std::size_t>(((static_cast<long>(index) + places) % count + count) % count);
    shell_.sound_play("pack_click");
    pointer_refresh();
    return true;
}

} // namespace dunmarrow
