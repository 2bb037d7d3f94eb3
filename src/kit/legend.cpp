/*
 * Builds on-screen hints that pair a controller button's picture with words. The constructor
 * settles the side, anchors and offsets once; `refresh` then sizes the backing, at the start and
 * after each change of text. The free functions create a legend inside a given group and place it.
 */
#include "kit/legend.hpp"

#include "kit/shell.hpp"

#include <fmt/core.h>

#include <cmath>

namespace dunmarrow {

namespace {

constexpr Color kBacking = Color::fromBytes(0, 0, 0, 150);
constexpr double kTextGap = 4; // points

} // namespace

// The device's own picture wins; without one, the path of the picture shared between devices is
// given, unchecked.
std::string consoleButtonPath(const Shell& shell, std::string_view button) {
    std::string path = fmt::format("gfx/console/{}/{}.png", shell.options.options_device, button);
    return shell.stage.pictures.exists(path) ? path : fmt::format("gfx/console/{}.png", button);
}

Legend::Legend(Shell& shell, std::string_view button, const std::string& text, TextSide side)
    : Group(shell.stage), scale_(shell.scaleGraphics), side_(side),
      tbg_(addRoundedRect({}, {0, 20 * scale_}, 4 * scale_, kBacking)),
      icon_(addImage(consoleButtonPath(shell, button), {}, scale_ / 3)),
      dtxt_(addText(text, {}, fontMain, 20 * scale_)) {
    icon_.anchorX = 0;
    const double iconWidth = icon_.width() * icon_.xScale;
    const bool onLeft = side_ == TextSide::left;
    // With words on the left, they end at the origin and the backing runs leftwards from the
    // icon's right edge. Otherwise both run rightwards.
    dtxt_.anchorX = tbg_.anchorX = onLeft ? 1 : 0;
    dtxt_.x = onLeft ? 0 : iconWidth + kTextGap * scale_;
    tbg_.x = onLeft ? iconWidth : 0;
    refresh();
}

void Legend::setText(const std::string& text) {
    dtxt_.setText(text);
    refresh();
}

// The backing grows in steps of ten, and at any scale is wide enough for the words.
void Legend::refresh() {
    const double content = dtxt_.width() + icon_.width() * icon_.xScale;
    // At scale 1, content of 87 gives floor(11.7) * 10 = 110, above the minimum of 95. At scale 3,
    // content of 261 gives 270, so the minimum of 285 wins.
    const double stepped = std::floor(4 + (content - 10 * scale_) / 10) * 10;
    tbg_.w = std::max(stepped, content + (side_ == TextSide::left ? 1 : 2) * kTextGap * scale_);
}

Legend& addBtnDesc(Shell& shell, Group& parent, Point at, std::string_view button, const std::string& text,
                   Legend::TextSide side) {
    Legend& legend = parent.add<Legend>(shell, button, text, side);
    legend.setPosition(at);
    return legend;
}

Legend& addLegendRow(Shell& shell, Group& parent, int row, std::string_view button, std::string_view textKey) {
    const double sg = shell.scaleGraphics;
    const Point at{(shell.options.options_save_border_w + 4) * sg,
                   shell.H - (24 * row + shell.options.options_save_border_h + 14) * sg};
    return addBtnDesc(shell, parent, at, button, shell.get_txt(textKey));
}

} // namespace dunmarrow
