#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The stack of short notices at the top of the screen, the oldest first. The shell owns the only one.
class korviMsgs : public Group {
public:
    explicit korviMsgs(Shell& shell);

    void show_msg(const std::string& text);
    // For as long as this scene lives the stack stands to the left, clear of a heading or a counter in the middle.
    void standAsideFor(Node& scene) { asideFor_ = scene; }

private:
    struct Toast {
        Group* mc;
        std::string text;
        Millis ttl; // until it starts to fade
        double aspeed = 1;
    };

    void step(Millis dt);
    void layOut();

    Shell& shell_;
    std::vector<Toast> toasts_;
    Ref<Node> asideFor_;
    Subscription stepper_;
};

} // namespace dunmarrow
