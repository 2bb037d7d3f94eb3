/*
 * Builds the campaign map from the list of levels: a marker for each, then the paths between them,
 * then a first view that has something to play in it. Linking two markers draws their path and
 * also records each as the other's neighbour, which is what the direction keys follow. Markers and
 * paths are placed in units of the picture, and the view's scale and y turn these into screen
 * positions. Scrolling sets or tweens y through `fitScreen`, which keeps the picture over the
 * screen.
 */
#include "campaign/map_view.hpp"

#include "engine/strings.hpp"
#include "kit/geometry.hpp"
#include "kit/shell.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

// Levels are placed on a picture of this size, and then moved down.
constexpr Size kReference{854, 1160};
constexpr double kLevelShift = 200;

constexpr double kFrameMargin = 14;
constexpr double kFirstScroll = -1000;
constexpr double kIconScale = 1.4;
constexpr double kMarkerSide = 70;
constexpr int kPathSegments = 10;
constexpr double kDirectionLength = 100;
// Two directions 100 long at a right angle are 20000 apart, squared, so a neighbour exactly to the
// side is never chosen.
constexpr double kWidestMiss = 19600; // squared, between two directions: just under a right angle

constexpr std::string_view kLock = "image/gui_map/lock.png";

// Text keys hold no quotes or spaces: "King's Gate" is looked up as "Kings_Gate".
std::string nameKey(const std::string& tag) {
    return replaceAll(replaceAll(replaceAll(tag, "`", ""), "'", ""), " ", "_");
}

} // namespace

map_item::map_item(Shell& shell, const CampaignLevel& level, Point at, bool open)
    : FaceItem(shell.stage, at), xml(level), map_name(shell.get_txt(nameKey(level.tag))), open_map(open) {
    w = h = kMarkerSide;
    addIconFrame().alpha = 0.6;
    ico = addImage(open ? "image/gui_map/" + level.ico : std::string(kLock), {}, kIconScale);
    onSelect = [this, &shell] { shell.info_global_show(LevelInfo{xml.tag, map_name}); };

    // The record is held by reference, so a best difficulty filled in here stays in the progress:
    // a record with a win but no best takes that win as its best.
    LevelRecord& record = shell.progress.login_obj_get_lvl(level.tag);
    if (record.win == 0) return;
    if (record.max_win == 0) record.max_win = record.win;
    star_mc = addStar(record.max_win);
}

Image& map_item::addStar(int difficulty) {
    Image& star = addImage(fmt::format("image/gui_map/win{}.png", difficulty), {0, 40}, 0.75);
    star.anchorX = 0;
    return star;
}

// The icon is only made transparent, not removed, so that it can be faded in once the lock is
// gone. A second call adds no second lock.
void map_item::cover() {
    if (lock) return;
    lock = addImage(kLock, {}, kIconScale);
    ico->alpha = 0;
}

// Screen y grows downward, so up is {0, -100}. A neighbour up and to the right, at about {71,
// -71}, misses that by about 5900 and qualifies; the smallest miss wins, and on a tie the one
// linked first.
map_item* map_item::neighbourToward(Key direction) const {
    const double along = direction == Key::up || direction == Key::left ? -kDirectionLength : kDirectionLength;
    const Point wanted = direction == Key::up || direction == Key::down ? Point{0, along} : Point{along, 0};
    map_item* best = nullptr;
    double bestMiss = kWidestMiss;
    for (const Neighbour& next : nexts)
        if (const double miss = get_dd(next.direction, wanted); miss < bestMiss) best = next.item, bestMiss = miss;
    return best;
}

MapView::MapView(Shell& shell)
    : Group(shell.stage), shell_(shell), margin_(shell.options.options_console ? 0 : kFrameMargin) {
    Image& land = addImage("image/global_map.jpg");
    land.setAnchor(0, 0);
    // Without a loaded picture the reference size stands in, so the scale below still has a width
    // to divide by.
    picture_ = land.picture() ? land.size() : kReference;
    paths_ = addGroup();
    setScale((shell.W - 2 * margin_) / picture_.w);

    // The first level is open from the start. A later one is open when the level just before it in
    // the list is won, or when its named parent is.
    const auto isWon = [&](std::string_view tag) { return shell.progress.login_obj_get_lvl(tag).win > 0; };
    bool afterAWin = true;
    for (const CampaignLevel& level : shell.content.maps) {
        add_point(level, afterAWin || (!level.parent.empty() && isWon(level.parent)));
        afterAWin = isWon(level.tag);
    }
    // Links are made once all the markers exist, because a parent may come later in the list than
    // its child.
    map_item* previous = nullptr;
    for (map_item* marker : markers_) {
        if (map_item* parent = find(marker->xml.parent)) link(*parent, *marker);
        if (previous && previous->xml.pathToNext) link(*previous, *marker);
        previous = marker;
    }

    // The scale must be set by now, since `fitScreen` uses it. The first scroll value is merely
    // far up, and is cut to what the picture allows.
    setPosition({margin_, fitScreen(kFirstScroll)});
    showAnOpenLevel();
}

// On a picture twice the reference size, a level at {100, 200} lands at {200, 800}: 200 is added
// to its y before scaling.
Point MapView::placeOf(const CampaignLevel& level) const {
    return {level.x * picture_.w / kReference.w, (level.y + kLevelShift) * picture_.h / kReference.h};
}

void MapView::add_point(const CampaignLevel& level, bool open) {
    const Point place = placeOf(level);
    markers_.push_back(&add<map_item>(shell_, level, Point{std::floor(place.x), std::floor(place.y)}, open));
}

// The path narrows toward the later level.
void MapView::link(map_item& from, map_item& to) {
    const Point start = placeOf(from.xml);
    const Point way = placeOf(to.xml) - start;
    // Two levels on one spot have no direction between them, and the division by their distance
    // below would fail.
    if (way == Point{}) return;
    for (int i = 0; i < kPathSegments; ++i)
        paths_->addLine(start + way * i / kPathSegments, start + way * (i + 1) / kPathSegments, kPathSegments - i,
                        kWhite.withAlpha(0.5));

    const Point direction = way * kDirectionLength / distance({}, way);
    from.nexts.push_back({&to, direction});
    to.nexts.push_back({&from, direction * -1});
}

// On a large screen the first view can miss every level that there is to play, or the first one, on which the
// controller's pointer starts.
void MapView::showAnOpenLevel() {
    // A marker's screen position is the map's y plus its own scaled y. The lowest 60 points of the
    // screen do not count as in view.
    const auto inView = [this](const map_item* marker) {
        const double onScreen = y + marker->y * yScale;
        return marker->open_map && onScreen > 0 && onScreen < shell_.H - 60 * shell_.scaleGraphics;
    };
    if (markers_.empty()) return;
    // With a controller the first marker itself must be in view; otherwise any open one will do.
    // If the test fails, the first marker is brought to mid-screen, as far as the edges allow.
    if (shell_.options.options_console ? !inView(markers_.front()) : std::ranges::none_of(markers_, inView))
        y = fitScreen(shell_.H / 2 - markers_.front()->y * yScale);
}

map_item* MapView::find(std::string_view tag) const {
    const auto found = std::ranges::find_if(markers_, [&](const map_item* marker) { return marker->xml.tag == tag; });
    return found == markers_.end() ? nullptr : *found;
}

// For a screen 800 high, a picture 1200 high when scaled and a margin of 14, the top may lie
// between -414 and 14. The lower bound is applied last, so a picture too short for the screen
// rests on the bottom margin.
double MapView::fitScreen(double top) const {
    return std::max(std::min(top, margin_), shell_.H - picture_.h * yScale - margin_);
}

// A glide still running would go on setting y and undo the player's scroll.
void MapView::scrollBy(double dy) {
    cancelTweens();
    y = fitScreen(y + dy);
}

// `below` is scaled like the picture: at scale 2, a value of 150 puts the marker 300 pixels under
// the top.
void MapView::scrollTo(const map_item& marker, double below, Millis time) {
    cancelTweens();
    tween({.time = time, .easing = Easing::outQuad, .y = fitScreen((below - marker.y) * yScale)});
}

} // namespace dunmarrow
