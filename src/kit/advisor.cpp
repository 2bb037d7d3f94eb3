#include "kit/advisor.hpp"

#include "kit/rich_text.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow::pellan_gui {
namespace {

constexpr double kBodyAlpha = 0.7;

// In points.
constexpr Size kPanel{310, 96};
constexpr double kScreenMargin = 4;
constexpr double kFaceInset = 5;
constexpr Point kWordsAt{11, 10};
constexpr Size kWordsRoom{226, 80};
constexpr double kWordsSize = 13;

} // namespace

Modal& show_avatar_msg(Shell& shell, ModalHost& parent, std::string_view avatar, std::string_view textKey) {
    const double sg = shell.scaleGraphics;
    if (parent._msg_mc) parent._msg_mc->removeSelf(); // only the latest can be dismissed
    Modal& panel = parent.add<Modal>();
    panel.w = kPanel.w * sg;
    panel.h = kPanel.h * sg;
    panel.setPosition({shell.W - panel.w - kScreenMargin * sg, kScreenMargin * sg});
    parent._msg_mc = panel;

    addWindowBody(shell, panel, panel.w, panel.h).alpha = kBodyAlpha;
    panel.addImage(fmt::format("image/face_{}.png", avatar), {panel.w - kFaceInset * sg, panel.h / 2}, sg / 2).anchorX =
        1;

    const TextBlock block{.width = kWordsRoom.w * sg, .size = kWordsSize * sg, .maxHeight = kWordsRoom.h * sg};
    auto& words = panel.add<korviText>(shell, shell.get_txt(textKey), block);
    words.setPosition({kWordsAt.x * sg, std::min(kWordsAt.y * sg, panel.h / 2 - words.middle())});
    return panel;
}

} // namespace dunmarrow::pellan_gui
