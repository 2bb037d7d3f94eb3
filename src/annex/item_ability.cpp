/*
 * Builds one skill's icon once, then shows a changed level or state by switching frame, filter and
 * text in place.
 */
#include "annex/item_ability.hpp"

#include "kit/shell.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

// Frame numbers start at 1 and follow the order of skins(), so the two must change together.
enum Skin { kLocked = 1, kOpen, kMastered };

std::vector<std::string> skins() {
    return {"image/button/icoAbilityDis.png", "image/button/icoAbility.png", "image/button/icoAbilityMax.png"};
}

constexpr double kLevelSize = 32;
constexpr double kLevelDrop = 18; // below the frame

} // namespace

ItemAbility::ItemAbility(Shell& shell, const SkillEntry& entry, Point at)
    : Group(shell.stage), skill(entry), frame_(add<MovieClip>(skins())),
      picture_(addImage("image/icoAbil/" + entry.type + ".png")),
      levelLine_(
          addText("", {0, frame_.height() / 2 + kLevelDrop + shell.options.options_txt_offset}, fontMain, kLevelSize)) {
    setPosition(at);
}

void ItemAbility::refreshInfo(int level) {
    levelLine_.setText(fmt::format("{}/{}", level, skill.max));
}

void ItemAbility::refreshSkin(int level, bool open) {
    // Full level is tested first, so a skill at 5 of 5 shows as mastered even if it is not open;
    // its picture would still be grey.
    frame_.stopAtFrame(level == skill.max ? kMastered : open ? kOpen : kLocked);
    picture_.filter = open ? Filter::none : Filter::greyScale;
}

} // namespace dunmarrow
