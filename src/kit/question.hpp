#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Shell;

// Asks a question in the middle of the screen, in place of the one that `parent` has open. The first line is the
// title. Without an OK action it is a message with one button. Touches on the window go no further.
Modal& show_wnd_question(Shell& shell, ModalHost& parent, const std::vector<std::string>& lines,
                         std::function<void()> onOk = {}, std::function<void()> onCancel = {});

} // namespace dunmarrow
