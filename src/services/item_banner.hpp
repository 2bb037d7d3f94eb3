#pragma once

#include "engine/group.hpp"

namespace dunmarrow {

class MoreGames;

inline constexpr Size kBannerSize{728, 90};

// A banner for another game, about its origin. A spinner turns until its picture is there; a tap opens its link.
class ItemBanner : public Group {
public:
    ItemBanner(Stage& stage, MoreGames& moreGames, const std::string& imageAddress, std::string link);

private:
    void showPicture(const std::shared_ptr<const Picture>& picture);
};

// Adds the loading icon, which turns once in each period for as long as it lives.
Image& addSpinner(Group& parent, Point at, Millis period);

} // namespace dunmarrow
