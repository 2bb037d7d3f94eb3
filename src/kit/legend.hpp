#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The picture of a controller button ("green", "red", "blue", "yellow", "l1", "r1") for the device in use.
std::string consoleButtonPath(const Shell& shell, std::string_view button);

// A controller button with a few words on what it does. The button's left edge is at the origin.
class Legend : public Group {
public:
    enum class TextSide { right, left };

    Legend(Shell& shell, std::string_view button, const std::string& text, TextSide side);

    void setText(const std::string& text);

private:
    void refresh();

    double scale_;
    TextSide side_;
    Rect& tbg_;
    Image& icon_;
    Text& dtxt_;
};

Legend& addBtnDesc(Shell& shell, Group& parent, Point at, std::string_view button, const std::string& text,
                   Legend::TextSide side = Legend::TextSide::right);

// A legend in the stack at the bottom left of the screen, where row 0 is the lowest.
Legend& addLegendRow(Shell& shell, Group& parent, int row, std::string_view button, std::string_view textKey);

} // namespace dunmarrow
