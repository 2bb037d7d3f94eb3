#pragma once

#include "engine/basics.hpp"
#include "engine/ref.hpp"

#include <deque>
#include <functional>

namespace dunmarrow {

class map_item;
class MapView;
class Shell;
struct LevelObj;

// What the map plays after a battle: it scrolls to the level, shows the new star, lifts the lock of each level
// that the win opened, and may reveal a page of the story. The scene owns it, and it ends with the map.
class ReturnSequence {
public:
    ReturnSequence(Shell& shell, MapView& map, const LevelObj& battle);

private:
    void queueOpenedLevels(const map_item& won);
    void visit(const map_item& marker, std::function<void()> onArrival);
    void showStar(map_item& won, int difficulty);
    void destroy_next_lock();
    void liftLock(map_item& marker);
    void revealStory();

    Shell& shell_;
    MapView& map_;
    std::deque<map_item*> queue_;
    bool unlockedAny_ = false;
};

} // namespace dunmarrow
