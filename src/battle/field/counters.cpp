/*
 * Shows the player's money and the current wave in two boxes at the top of the screen, with a line
 * of debug figures if that option is on. Money is redrawn when the player object signals a change,
 * while the wave and debug figures are checked on every frame. The wave box stays hidden until
 * there are waves.
 */
#include "battle/field/counters.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {
// In design points.
constexpr double kBoxHeight = 26;
constexpr double kGap = 4;
constexpr double kPadding = 7;
constexpr double kIconSize = 22;
constexpr double kFontSize = 18;
constexpr double kDebugFontSize = 10;
} // namespace

Counters::Box::Box(Stage& stage, std::string_view iconPath)
    : Group(stage), plate_(addRoundedRect({}, {0, kBoxHeight}, kPadding, kBlack.withAlpha(0.5))),
      icon_(addImage(iconPath)), text_(addText("", {}, fontNumbers, kFontSize)) {
    icon_.stretchTo({kIconSize, kIconSize});
    text_.anchorX = 0;
}

// The plate is centred on 0 and grows with the text. For a text 30 wide it is 70, the icon stands
// at -17 and the text starts at -2, which leaves the padding of 7 at its right end.
void Counters::Box::show(const std::string& text) {
    text_.setText(text);
    plate_.w = 2 * kPadding + kIconSize + kGap + text_.width();
    icon_.x = -plate_.w / 2 + kPadding + kIconSize / 2;
    text_.x = icon_.x + kIconSize / 2 + kGap;
}

Counters::Counters(Field& field)
    : Group(field.stage()), field_(field), money_box(add<Box>("image/ico_money_big.png")),
      waveBox_(add<Box>("image/buildingsIco/monsters.png")) {
    money_box.y = kGap + kBoxHeight / 2;
    waveBox_.y = money_box.y + kBoxHeight + kGap;
    waveBox_.isVisible = false;
    if (field.game.options.options_debug)
        debugText_ = &addText("", {0, waveBox_.y + kBoxHeight}, fontMain, kDebugFontSize);

    field.player_obj.changed.connect(*this, [this] { money_refresh(); });
    onFrame([this](Millis) {
        td_info_refresh();
        if (debugText_) refreshDebugText();
    });
    // The signal tells only of later changes, so the first sum is shown by hand.
    money_refresh();
    layOut();
}

void Counters::layOut() {
    const Shell& game = field_.game;
    setScale(game.scaleGraphics);
    setPosition({game.W / 2, game.options.options_save_border_h * game.scaleGraphics});
}

double Counters::lowerEdge() const {
    // The level is asked instead of the box's visibility, so room for the wave box is kept even
    // before the first wave shows it.
    const auto sendsWaves = [](const LevelElement& element) {
        const auto* building = std::get_if<LevelBuilding>(&element);
        return building && building->towerdefense;
    };
    const Box& lowest = std::ranges::any_of(field_.level.elements, sendsWaves) ? waveBox_ : money_box;
    return y + (lowest.y + kBoxHeight / 2 + kGap) * yScale;
}

void Counters::money_refresh() {
    // Rounded down to tens: 137 shows as 130.
    money_box.show(numberText(std::floor(field_.player_obj.points() / 10) * 10));
}

void Counters::td_info_refresh() {
    const std::optional<Waves>& waves = field_.ai.towerdefense_obj;
    // The exchange stores the new wave and returns the old one, so the box is redrawn only when
    // the wave changes. With no waves it is not reached.
    if (!waves || std::exchange(waveShown_, waves->i) == waves->i) return;
    waveBox_.isVisible = true;
    waveBox_.show(fmt::format("{}/{}", waves->i, waves->l));
}

void Counters::refreshDebugText() {
    const EnemyAi& ai = field_.ai;
    debugText_->setText(fmt::format("{:.6g}   {:.0f}   {}/{}", std::floor(ai.reload), ai.reload_power,
                                    getUnitsCount(field_, _enemy_gid), ai.units_max));
}

} // namespace dunmarrow
