#pragma once

#include "kit/scene.hpp"

namespace dunmarrow {

class Shell;

namespace pellan_gui {

// Shows an advisor's face and words at the top right of the screen, as the `_msg_mc` of `parent`.
Modal& show_avatar_msg(Shell& shell, ModalHost& parent, std::string_view avatar, std::string_view textKey);

} // namespace pellan_gui

} // namespace dunmarrow
