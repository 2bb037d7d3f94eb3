#pragma once

#include "engine/signal.hpp"
#include "engine/tween.hpp"

#include <array>

namespace dunmarrow {

class Node;

// The running tweens of a stage. Where two move the same property, the one started later has the last word.
class Tweens {
public:
    Subscription start(Node& node, Tween target, Millis now);
    void cancel(const Node& node);
    void step(Millis now);

private:
    struct Running {
        Subscription subscription;
        Node* node;
        Tween target;
        Millis start;
        std::optional<std::array<double, 6>> origin;
    };

    static void advance(Running& tween, Millis now);

    ActiveList<Running> running_;
};

} // namespace dunmarrow
