/*
 * Turns touches into highlighted, hinted and chosen items. TouchList::follow passes each touch to
 * pick, which asks nearest for the closest item that passes the hit test, releases the others and
 * selects that one. select and release start a fade of the item's highlight only when its state
 * changes. The lists hold Refs that may have gone null, so callers get the living items through
 * items().
 */
#include "kit/face_item.hpp"

#include "kit/geometry.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

Image& FaceItem::addOver(std::string_view path, double scale) {
    Image& over = addImage(path, {}, scale);
    over.alpha = 0;
    _over = over;
    return over;
}

Image& FaceItem::addGlowing(std::string_view path, double scale) {
    Image& picture = addImage(path, {}, scale);
    addOver(path, scale).blend = Blend::add;
    return picture;
}

Image& FaceItem::addIconFrame(double scale) {
    Image& frame = addImage("image/_ico_def.png", {}, scale);
    addOver("image/_ico_over.png", scale);
    return frame;
}

void FaceItem::select(const Highlight& highlight) {
    // The old flag is tested as the new one is set, so picking the same item at every move of a
    // finger does not restart its fade.
    if (!std::exchange(_selected, true)) fadeOver(highlight.alpha, highlight.in);
}

void FaceItem::release(const Highlight& highlight) {
    if (std::exchange(_selected, false)) fadeOver(0, highlight.out);
}

void FaceItem::fadeOver(double to, Millis time) {
    // Stops a fade still under way, so that a quick release and the fade-in do not both drive the
    // alpha.
    fade_.cancel();
    if (_over) fade_ = _over->tween({.time = time, .alpha = to});
}

void FaceItem::showHint(Shell& shell) const {
    shell.showHint(hint_txt.empty() ? utype : hint_txt);
}

void FaceItem::run() const {
    // A copy is called because replacing `act` or removing the item would otherwise destroy the
    // function while it runs.
    if (const auto action = act) action();
}

HitTest withinRadius(double radius) {
    return [radius](const FaceItem& item, Point p) { return hit_test(item.localToContent(), radius * radius, p); };
}

HitTest withinReach(double radius) {
    // The root of 9999 is about 99.995, so a radius of 120 counts as that and one of 50 stays 50.
    return withinRadius(std::min(radius, std::sqrt(kMaxReachSquared)));
}

HitTest withinBox(double share) {
    return [share](const FaceItem& item, Point p) {
        return hit_test_rec(item.position(), {item.w * share, item.h * share}, item.parent()->contentToLocal(p));
    };
}

HitTest withinOwnRadius() {
    return [](const FaceItem& item, Point p) {
        return hit_test(item.position(), item.r * item.r, item.parent()->contentToLocal(p));
    };
}

void FaceItems::add(FaceItem& item) {
    insertAt(items_.size(), item);
}

void FaceItems::insertAt(std::size_t index, FaceItem& item) {
    // Taking the item out first keeps it from being listed twice, and `index` then counts in the
    // shortened list: the first of three moved to index 2 ends up last.
    remove(item);
    items_.emplace(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
}

void FaceItems::remove(const FaceItem& item) {
    removeIf([&](const FaceItem& other) { return &other == &item; });
}

void FaceItems::removeIf(const std::function<bool(const FaceItem&)>& unwanted) {
    std::erase_if(items_, [&](const Ref<FaceItem>& item) { return !item || unwanted(*item); });
}

std::vector<FaceItem*> FaceItems::items() const {
    std::vector<FaceItem*> living;
    for (const Ref<FaceItem>& item : items_)
        if (item) living.push_back(item.get());
    return living;
}

FaceItem* TouchList::nearest(Point onScreen) const {
    FaceItem* best = nullptr;
    double bestDd = std::numeric_limits<double>::infinity();
    for (FaceItem* item : items()) {
        const double dd = get_dd(item->localToContent(), onScreen);
        if (dd < bestDd && hitTest(*item, onScreen)) best = item, bestDd = dd;
    }
    return best;
}

FaceItem* TouchList::pick(Point onScreen) {
    FaceItem* picked = nearest(onScreen);
    for (FaceItem* item : items())
        if (item != picked) item->release(highlight_);
    if (!picked) return nullptr;
    picked->select(highlight_);
    if (picked->onSelect) picked->onSelect();
    return picked;
}

void TouchList::releaseAll() {
    for (FaceItem* item : items())
        item->release(highlight_);
}

FaceItem* TouchList::follow(Shell& shell, const TouchEvent& event, SlidingOff slidingOff) {
    // Read before pick, which releases the items and would lose the fact that one was selected.
    const bool hinting = std::ranges::any_of(items(), &FaceItem::_selected);
    FaceItem* item = pick(event.position());
    if (event.isDown()) {
        if (item)
            item->showHint(shell);
        else if (hinting && slidingOff == SlidingOff::clearsHint)
            shell.removeHint();
        return nullptr;
    }
    releaseAll();
    shell.removeHint();
    return event.phase == TouchPhase::ended ? item : nullptr;
}

} // namespace dunmarrow
