#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The view of the field. It pans sideways only, by the x of the map layer, and keeps the floor under it.
class Camera {
public:
    Camera(Shell& game, Group& game_mc, Group& floor_mc, double map_w);

    double zoom() const { return map_.xScale; }
    Point toField(Point onScreen) const { return (onScreen - map_.position()) / zoom(); }

    // Moves the map this far to the right on the screen, and stops a glide.
    void scrollBy(double dx);
    // Glides until this x of the field is in the middle, or the field's end is reached.
    void glideTo(double fieldX);
    // Holds the zoom and the map within their limits.
    void clampCamera();

private:
    double clampedX(double x) const;

    Shell& game_;
    Group& map_;
    Group& floor_;
    double fieldWidth_;
    std::vector<Subscription> glide_;
};

} // namespace dunmarrow
