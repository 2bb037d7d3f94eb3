#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

// The bar at the top of the city that shows the player's gold. It counts its way to the profile's sum, one step
// a frame.
class GoldCounter : public FaceItem {
public:
    explicit GoldCounter(Shell& shell);

    void stop() { counting_.cancel(); }

private:
    void step();
    double gold() const;

    Shell& shell_;
    Ref<Text> number_;
    double shown_;
    Subscription counting_;
};

} // namespace dunmarrow
