#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

// The sign in the top-left corner that the profile was written or read: it blinks once and fades, counting frames.
class korviSavingIco : public Group {
public:
    explicit korviSavingIco(Stage& stage);

    void go(double scale);

private:
    void step();

    Image& base_;
    Image& highlight_;
    Subscription stepper_;
    bool blinkDue_ = false;
    int hold_ = 0;
};

} // namespace dunmarrow
