/*
 * Shows the perks on offer to a hero and sells the chosen one. offered_ and the inherited list run
 * in step, so one index serves for the icon, the perk and list_i. Selecting an icon calls choose,
 * which moves the marker and rewrites the texts; act_a then pays for the perk at list_i. The
 * caller must put the panel into the city's _msg_mc, or neither button does anything.
 */
#include "kingdom/perk_panel.hpp"

#include "kingdom/hero_offers.hpp"
#include "kingdom/labels.hpp"
#include "kingdom/screen_city.hpp"
#include "kit/button.hpp"
#include "kit/legend.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr Size kPanel{320, 170};
constexpr double kMiddle = kPanel.w / 2;
constexpr double kTextRoom = kPanel.w - 24;

constexpr double kIconsTop = 40;
constexpr double kIconStep = 60;
constexpr double kIconSide = 40;
// Half of kIconStep, so the reaches of neighbours meet without overlapping.
constexpr double kIconReach = 30;
constexpr double kMarkerScale = 0.8;

constexpr Point kNameAt{kMiddle, 76};
constexpr Point kEffectAt{kMiddle, 96};
constexpr Point kCostAt{kMiddle, 116};
constexpr double kNameSize = 18;
constexpr double kTextSize = 14;
// The buttons stand at a third and two thirds of the width, about 107 and 213.
constexpr Point kOkAt{kMiddle - kPanel.w / 6, 0.87 * kPanel.h};
constexpr Point kCancelAt{kMiddle + kPanel.w / 6, 0.87 * kPanel.h};

} // namespace

PerkPanel::PerkPanel(screenCity& city, HeroObj& hero, std::function<void()> onLearnt)
    : ListModal(city.stage()), city_(city), game_(city.game()), hero_(hero), onLearnt_(std::move(onLearnt)),
      offered_(offeredPerks(game_.content.perks, hero)),
      icons_(withinRadius(kIconReach * game_.scaleGraphics), kFaintHighlight) {
    w = kPanel.w * game_.scaleGraphics;
    h = kPanel.h * game_.scaleGraphics;
    addStoneWall(addWindowBody(game_, *this, w, h, game_.get_txt("select_perk")));

    Group& content = addGroup();
    content.setScale(game_.scaleGraphics);
    addChoices(content);
    name_ = addLabel(game_, content, "", kNameAt, kNameSize, kTextRoom);
    effect_ = addLabel(game_, content, "", kEffectAt, kTextSize, kTextRoom);
    addLabel(game_, content, fmt::format("{}: {} {}", game_.get_txt("cost"), perkPrice(hero), game_.get_txt("money")),
             kCostAt, kTextSize, kTextRoom);
    addButtons(content);
    // The marker and both labels must exist by now, since choose writes to all three. It also
    // reads the first offer, so there has to be one.
    choose(0);
    list.front()->select(kFaintHighlight);

    onTouch([this](const TouchEvent& event) {
        if (event.isDown())
            icons_.pick(event.position());
        else
            game_.removeHint();
        return true;
    });
}

void PerkPanel::addChoices(Group& content) {
    // Three offers stand at 100, 160 and 220.
    Point at{kMiddle - kIconStep * (static_cast<double>(offered_.size()) - 1) / 2, kIconsTop};
    for (const Perk* perk : offered_) {
        auto& icon = content.add<FaceItem>(at);
        icon.utype = perk->id;
        icon.w = icon.h = kIconSide;
        icon.addGlowing(perkIconPath(perk->id));
        // The size is taken before the push, so it is this icon's own index.
        icon.onSelect = [this, choice = list.size()] { choose(choice); };
        list.push_back(&icon);
        icons_.add(icon);
        at.x += kIconStep;
    }
    // Sent to the back, the marker lies behind the icons; choose gives it its place.
    marker_ = content.addImage("image/_ico_over.png", {}, kMarkerScale);
    marker_->toBack();
}

void PerkPanel::addButtons(Group& content) {
    const bool console = game_.options.options_console;
    const double scale = console ? 1.0 / 3 : 0.5;
    addButton(game_, content, console ? consoleButtonPath(game_, "green") : "image/button/ok.png", kOkAt, scale,
              game_.get_txt("ok"), [this] { act_a(); });
    addButton(game_, content, console ? consoleButtonPath(game_, "red") : "image/button/cancel.png", kCancelAt, scale,
              game_.get_txt("cancel"), [this] { act_b(); });
}

void PerkPanel::choose(std::size_t choice) {
    list_i = choice;
    const Perk& perk = *offered_[choice];
    marker_->setPosition(list[choice]->position());
    name_->setText(game_.get_txt(perk.id));
    effect_->setText(perkEffectText(perk, [this](const std::string& key) { return game_.get_txt(key); }));
}

// A closed panel is still on the screen while it fades, and must not sell twice.
bool PerkPanel::isOpen() const {
    return city_._msg_mc == this;
}

void PerkPanel::act_a() {
    if (!isOpen()) return;
    // The panel closes even when the gold does not suffice, and its members can still be used
    // while it fades. The price is asked for before the perk is added, so it is worked out for the
    // same hero as the one on show. onLearnt_ comes last, as the guild redraws from the hero's
    // perks.
    city_.closeModal();
    if (!game_.progress.login_obj_remove_money(perkPrice(hero_))) return;
    hero_.perks.push_back(offered_[list_i]->id);
    onLearnt_();
}

void PerkPanel::act_b() {
    if (isOpen()) city_.closeModal();
}

} // namespace dunmarrow
