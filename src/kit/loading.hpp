#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The black screen that covers start-up and purchases. When it outstays its time it turns into an error notice
// that the player can dismiss; the work beneath goes on.
class korviLoading {
public:
    static constexpr Millis kTimeOut = 5000;

    explicit korviLoading(Shell& shell) : shell_(shell) {}

    // With 0 it never times out. Does nothing while one is open.
    void show_loading(Millis timeOut = kTimeOut);
    void hide_loading();
    void loading_set_text(const std::string& text);

private:
    void showError();

    Shell& shell_;
    Ref<Group> loading_wnd_;
    Ref<Text> dtxt_;
    std::optional<Owner> opening_; // of the time-out and the listeners, which end as the window starts to close
};

} // namespace dunmarrow
