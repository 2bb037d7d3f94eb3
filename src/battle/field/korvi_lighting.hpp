#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Random;

struct BoltShape {
    Point from;
    Point to; // the bolt stops one segment short of it
    double jitter = 0;
    int segments = 0;
    double width = 0;
    int ttl = 0; // frames before it fades
};

// A jagged bolt of lightning. A front runs along it: the segments behind fade, the others flicker.
class korviLighting : public Group {
public:
    // Adds the shapes of the side bolts that fork from this one to `branches`.
    korviLighting(Stage& stage, Random& random, const BoltShape& shape, std::vector<BoltShape>& branches);

    // One frame, with this many of its frames left.
    void turnHandler(int ttl);

private:
    int ttl0_;
};

} // namespace dunmarrow
