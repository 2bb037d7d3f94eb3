/*
 * Plays the map's answer to a battle as a chain of timed callbacks, each starting the next. After
 * a win the star comes first, then the queued levels one at a time, each with a scroll and the
 * lifting of its lock, and last the story. The timers belong to the map but hold this object and
 * its markers, so all of these must live until the chain ends.
 */
#include "campaign/return_sequence.hpp"

#include "campaign/map_view.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

namespace dunmarrow {

namespace {

constexpr double kBelowTop = 150;
constexpr Millis kScrollTime = 600;
constexpr Millis kStarFade = 500;
constexpr Millis kLockFade = 500;
constexpr Millis kIconFade = 400;

} // namespace

ReturnSequence::ReturnSequence(Shell& shell, MapView& map, const LevelObj& battle) : shell_(shell), map_(map) {
    map_item* played = map.find(battle.id);
    if (!played) return;
    // A defeat changes nothing on the map, so it only scrolls to the level.
    if (battle.win == 0) {
        map.scrollTo(*played, kBelowTop, kScrollTime);
        return;
    }
    // The marker was built with the best star so far. It is swapped at once for the star of this
    // battle, kept transparent until the map arrives there.
    if (played->star_mc) played->star_mc->removeSelf();
    played->star_mc = played->addStar(battle.win);
    played->star_mc->alpha = 0;
    queueOpenedLevels(*played);
    visit(*played, [this, played, difficulty = battle.win] { showStar(*played, difficulty); });
}

// The locks go up now, before the scroll, or the levels would be seen open and then locked. A
// level that already has a star was won before and stays uncovered.
void ReturnSequence::queueOpenedLevels(const map_item& won) {
    for (map_item* marker : map_.markers())
        if (marker->xml.parent == won.xml.tag) queue_.push_back(marker);
    if (map_item* next = map_.find(won.xml.next_map)) queue_.push_back(next);
    for (map_item* marker : queue_)
        if (!marker->star_mc) marker->cover();
}

// The sequence keeps its own time, so the player may scroll elsewhere meanwhile.
void ReturnSequence::visit(const map_item& marker, std::function<void()> onArrival) {
    map_.scrollTo(marker, kBelowTop, kScrollTime);
    map_.after(kScrollTime, std::move(onArrival));
}

// A better star won before takes the new one's place again.
void ReturnSequence::showStar(map_item& won, int difficulty) {
    shell_.sound_play("unit_levelup");
    fadeIn(*won.star_mc, kStarFade, Easing::inQuad);
    // Winning on 1 with a best of 3 shows star 1, then fades it out while star 3 fades in. The
    // locks wait until that is over.
    map_.after(kStarFade, [this, &won, difficulty] {
        const int best = shell_.progress.login_obj_get_lvl(won.xml.tag).max_win;
        if (best <= difficulty) return destroy_next_lock();
        won.star_mc->fadeOutAndRemove(kStarFade);
        won.star_mc = won.addStar(best);
        fadeIn(*won.star_mc, kStarFade);
        map_.after(kStarFade, [this] { destroy_next_lock(); });
    });
}

// Each opened level comes back here when it is done, until the queue is empty. The story follows
// only if there was a level in the queue.
void ReturnSequence::destroy_next_lock() {
    if (queue_.empty()) {
        if (unlockedAny_) revealStory();
        return;
    }
    map_item& marker = *queue_.front();
    queue_.pop_front();
    unlockedAny_ = true;
    visit(marker, [this, &marker] { liftLock(marker); });
}

void ReturnSequence::liftLock(map_item& marker) {
    // A level left uncovered has no lock to lift, so the chain passes straight on.
    if (!marker.lock) return destroy_next_lock();
    shell_.sound_play("open_chest");
    marker.lock->fadeOutAndRemove(kLockFade, Easing::inQuad);
    map_.after(kLockFade, [this, &marker] {
        fadeIn(*marker.ico, kIconFade, Easing::inQuad);
        // The icon's fade is not waited for: it runs on while the map scrolls to the next level.
        destroy_next_lock();
    });
}

void ReturnSequence::revealStory() {
    Progression& progress = shell_.progress;
    const int newest = progress.comix_get_max();
    // The newest page announced is kept in the profile as an item level, so that a page is
    // announced once and not after each later win.
    if (progress.login_obj_get_item_lvl("comix_showed") >= newest) return;
    progress.login_obj_set_item_lvl("comix_showed", newest);
    shell_.show_comix(newest, 1);
    shell_.show_msg(shell_.get_txt("new_page_revealed"));
}

} // namespace dunmarrow
