#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class Shell;

// The old shop's display: four pages side by side, each a screen wide, that slide past as products are chosen.
// Its origin is the centre of the page on show.
class windowInsShop : public Group {
public:
    explicit windowInsShop(Shell& shell);

    // Pages count from 1.
    void setPage(int page);
    void removeAll() { pages_.cancelTweens(); }

private:
    double pageWidth_;
    Group& pages_;
};

} // namespace dunmarrow
