#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// A piece of animated scenery. Its point lies near the foot of its picture.
class Decor : public Group {
public:
    Decor(Shell& game, std::string_view id);

    const std::string _sname; // its animation
};

// What stands and lies on the field without taking part: the grass floor and the decors. The field's layers own
// the nodes.
class Scenery {
public:
    Scenery(Shell& game, Group& floor_mc, Group& back_mc, Group& objs_mc, double map_w);

    std::vector<Ref<Decor>> decor_objs;    // sorted by depth with the units
    std::vector<Ref<Decor>> decor_bg_objs; // under everything

    // Lays the floor anew, at random, to cover the screen as it is now.
    void rebuildFloorTiles();
    // Places nothing when the art has no such animation.
    void add_decor_obj_ext(std::string_view id, Point at);

private:
    Shell& game_;
    Group& floor_;
    Group& back_;
    Group& objects_;
    Group& tufts_; // zoomed with the field, while the tiles are not
    double fieldWidth_;
};

} // namespace dunmarrow
