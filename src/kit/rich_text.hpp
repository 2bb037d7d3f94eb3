#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// Sizes are in the parent's units.
struct TextBlock {
    double width = 0;
    double size = 0;
    bool justify = false;
    bool center = true;
    std::optional<double> maxHeight; // a text that needs more is set smaller
};

// A text laid out word by word. "%e" breaks the line; "%y%", "%g%", "%b%" and "%r%" switch a colour on and off.
// The block runs from x = 0 to its width, and the middle of line k, from 1, is at k line heights.
class korviText : public Group {
public:
    korviText(Shell& shell, std::string_view text, const TextBlock& block);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    double lineHeight() const;
    // The y of the block's middle.
    double middle() const { return (lineCount() + 1) * lineHeight() / 2; }

private:
    void placeWords(std::string_view text);
    void placeColoured(std::string_view word);
    void placePiece(std::string_view piece);
    std::size_t lastBreakWithin(std::string_view piece, double room) const;
    void placeWord(std::string_view piece);
    void newLine();
    void finishLine(const std::vector<Text*>& words, double widestGap) const;
    double gap() const { return block_.size / 4; }

    TextBlock block_;
    std::vector<std::vector<Text*>> lines_;
    double cursor_ = 0;
    std::optional<Color> colour_;
};

} // namespace dunmarrow
