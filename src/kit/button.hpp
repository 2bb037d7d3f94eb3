#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// A picture that shows its hint while it is touched, and clicks and acts when the finger lifts on it. The touch
// goes on to what lies beneath.
class korviButton : public Group {
public:
    korviButton(Shell& shell, std::string_view image, std::string hint, std::function<void()> action);

    std::function<void()> act;
};

korviButton& addButton(Shell& shell, Group& parent, std::string_view image, Point at, double scale, std::string hint,
                       std::function<void()> action);

} // namespace dunmarrow
