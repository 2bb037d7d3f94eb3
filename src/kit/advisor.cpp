#include "kit/advisor.hpp"

#include "kit/rich_text.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow::pellan_gui {

Modal& show_avatar_msg(Shell& shell, ModalHost& parent, std::string_view avatar, std::string_view textKey) {
    const double sg = shell.scaleGraphics;
    Modal& panel = parent.add<Modal>();
    panel.w = 310 * sg;
    panel.h = 96 * sg;
    panel.setPosition({shell.W - panel.w - 4 * sg, 4 * sg});
    parent._msg_mc = panel;

    addWindowBody(shell, panel, panel.w, panel.h).alpha = 0.7;
    panel.addImage(fmt::format("image/face_{}.png", avatar), {panel.w - 5 * sg, panel.h / 2}, sg / 2).anchorX = 1;

    const TextBlock block{.width = 236 * sg, .size = 14 * sg, .maxHeight = 80 * sg};
    auto& words = panel.add<korviText>(shell, shell.get_txt(textKey), block);
    words.setPosition({6 * sg, std::min(10 * sg, panel.h / 2 - words.middle())});
    return panel;
}

} // namespace dunmarrow::pellan_gui
