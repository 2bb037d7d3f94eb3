/*
 * Draws a framed portrait with a caption above and figures below. The frame and both labels are
 * made once; show() then replaces the portrait and the texts, and can be called again for another
 * unit.
 */
#include "kingdom/guild_slot.hpp"

#include "kingdom/labels.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr double kReach = 40;
constexpr Point kCaptionAt{0, -50};
constexpr double kCaptionSize = 22;
constexpr Point kFiguresAt{0, 46};
constexpr double kFiguresSize = 14;

} // namespace

GuildSlot::GuildSlot(Shell& shell, Point at, const std::string& caption, double room) : FaceItem(shell.stage, at) {
    w = h = kIconFrameSide;
    r = kReach;
    addIconFrame();
    caption_ = addLabel(shell, *this, caption, kCaptionAt, kCaptionSize, room);
    figures_ = addLabel(shell, *this, "", kFiguresAt, kFiguresSize, room);
}

void GuildSlot::show(std::string_view unitId, const std::string& name, int level, const std::string& figures) {
    // The new image is a further child, so the former one must go first or the two would overlap.
    if (portrait_) portrait_->removeSelf();
    portrait_ = addImage(unitIconPath(unitId));
    caption_->setText(fmt::format("{} ({})", name, level));
    // A call without figures empties the line.
    figures_->setText(figures);
}

} // namespace dunmarrow
