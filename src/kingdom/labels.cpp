/*
 * Adds small ready-made parts to the group that the caller passes, and builds the paths of icons.
 * A plate is added before its text so that the text lies on top, and text is shrunk to the room it
 * has. Nothing is kept here between calls.
 */
#include "kingdom/labels.hpp"

#include "kit/shell.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr Size kHeroPlate{60, 20};
constexpr double kHeroPlateAlpha = 0.7;
constexpr Point kHeroBadgeAt{0, 30};
constexpr Point kNamePlateAt{0, -36};
constexpr double kPlateCorner = 4;
constexpr double kPlateMargin = 4;
constexpr double kPadlockScale = 1.5;

Rect& addPlate(Group& parent, Point at, Size size, double alpha) {
    return parent.addRoundedRect(at, size, kPlateCorner, kBlack.withAlpha(alpha));
}

} // namespace

// The size correction from the options is added before the fit, so the line keeps to its room even
// if the correction enlarges it.
Text& addLabel(const Shell& shell, Group& parent, std::string text, Point at, double fontSize, double room) {
    Text& label = parent.addText(std::move(text), at, fontMain, fontSize + shell.options.options_txt_desize);
    label.shrinkToFit(room);
    return label;
}

Text& addFigure(Group& parent, std::string text, Point at, double fontSize, Size plate, double plateAlpha) {
    addPlate(parent, at, plate, plateAlpha);
    Text& figure = parent.addText(std::move(text), at, fontNumbers, fontSize);
    figure.shrinkToFit(plate.w - kPlateMargin);
    return figure;
}

void addHeroBadge(Group& icon, std::string text, double fontSize) {
    addFigure(icon, std::move(text), kHeroBadgeAt, fontSize, kHeroPlate, kHeroPlateAlpha);
}

void addNamePlate(Group& icon, std::string name, Font font, double fontSize, double room) {
    Rect& plate = addPlate(icon, kNamePlateAt, kHeroPlate, kHeroPlateAlpha);
    Text& label = icon.addText(std::move(name), kNamePlateAt, font, fontSize);
    label.shrinkToFit(room - kPlateMargin);
    // The label's width is known only after the fit, so the plate is widened last. With a room of
    // 80, a name 76 wide gives a plate of 80, and one 30 wide leaves it at 60.
    plate.w = std::max(plate.w, label.width() + kPlateMargin);
}

void addLockedPortrait(Group& icon) {
    icon.addImage("image/unit_locked2.png", {}, kPadlockScale);
}

MovieClip& addLevelBadge(Group& parent, int level, Point at, double scale) {
    auto& badge = parent.add<MovieClip>(ico_lvls_arr());
    badge.stopAtFrame(level);
    badge.setPosition(at);
    badge.setScale(scale);
    return badge;
}

// At level 0 the name gets an underscore, as in castle_.png, so a building needs both pictures.
std::string buildingIconPath(const Shell& shell, std::string_view type) {
    return fmt::format("image/buildingsIco/{}{}.png", type, shell.progress.login_obj_get_item_lvl(type) > 0 ? "" : "_");
}

std::string perkIconPath(std::string_view id) {
    return fmt::format("image/perks/{}.png", id);
}

} // namespace dunmarrow
