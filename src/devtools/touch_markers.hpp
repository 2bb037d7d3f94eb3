#pragma once

#include "engine/group.hpp"

#include <map>

namespace dunmarrow {

// A dot under each finger, drawn in the units of the layer that it is added to. On the battle's map it shows
// the point of the field that a touch stands for.
class TouchMarkers : public Group {
public:
    explicit TouchMarkers(Stage& stage);

private:
    void follow(const TouchEvent& event);

    std::map<int, Ref<Circle>> dots_; // by finger
};

} // namespace dunmarrow
