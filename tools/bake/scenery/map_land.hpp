#pragma once

#include "core/image.hpp"
#include "scenery/map_plan.hpp"

namespace bake::scenery {

// The bare campaign map: its regions, waters, fields and roads. It also knows which ground is still free, so that
// nothing is planted in a river or over a marker.
class MapLand {
public:
    MapLand();

    Image picture() const;
    Region regionAt(vec2 point) const;
    // Whether the ground within `radius` of the point is dry and unused.
    bool isFree(vec2 point, float radius) const;
    void take(vec2 centre, vec2 radii);
    // Ploughs most of the farmland that is still free.
    void layFields();

private:
    struct Field {
        vec2 centre, half;
        int crop;
    };

    Colour groundAt(vec2 point) const;
    Colour watered(Colour ground, vec2 point) const;
    float wetness(const Image& mask, vec2 point) const;

    Image water_, depths_, taken_; // masks of one pixel for each reference unit
    std::vector<Field> fields_;
};

} // namespace bake::scenery
