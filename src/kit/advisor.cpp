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

// Lays the panel out at the present scale, against the right edge and as far from the top, in points, as before.
void layOut(Shell& shell, Modal& panel, std::string_view avatar, std::string_view textKey, double pointsFromTop) {
    const double sg = shell.scaleGraphics;
    panel.removeChildren();
    panel.w = kPanel.w * sg;
    panel.h = kPanel.h * sg;
    panel.setPosition({shell.W - panel.w - kScreenMargin * sg, pointsFromTop * sg});

    addWindowBody(shell, panel, panel.w, panel.h).alpha = kBodyAlpha;
    panel.addImage(fmt::format("image/face_{}.png", avatar), {panel.w - kFaceInset * sg, panel.h / 2}, sg / 2).anchorX =
        1;

    const TextBlock block{.width = kWordsRoom.w * sg, .size = kWordsSize * sg, .maxHeight = kWordsRoom.h * sg};
    auto& words = panel.add<korviText>(shell, shell.get_txt(textKey), block);
    words.setPosition({kWordsAt.x * sg, std::min(kWordsAt.y * sg, panel.h / 2 - words.middle())});
}

} // namespace

Modal& show_avatar_msg(Shell& shell, ModalHost& parent, std::string_view avatar, std::string_view textKey) {
    if (parent._msg_mc) parent._msg_mc->removeSelf(); // only the latest can be dismissed
    Modal& panel = parent.add<Modal>();
    parent._msg_mc = panel;
    layOut(shell, panel, avatar, textKey, kScreenMargin);

    // A caller may have moved it down; it keeps that place on a screen of another size.
    shell.stage.resized.connect(panel, [&shell, &panel, avatar = std::string(avatar), textKey = std::string(textKey),
                                        scale = shell.scaleGraphics]() mutable {
        layOut(shell, panel, avatar, textKey, panel.y / scale);
        scale = shell.scaleGraphics;
    });
    return panel;
}

} // namespace dunmarrow::pellan_gui
