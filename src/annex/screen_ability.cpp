/*
 * Lays out the skill grid between the top of the screen and the description pad, and turns touches
 * into a selection or a spent point. The tree holds the state; the widgets are only a view of it,
 * brought up to date by refresh. Selecting stores a pointer to the skill's data, and the learn
 * button spends a point on whatever is stored there.
 */
#include "annex/screen_ability.hpp"

#include "annex/item_ability.hpp"
#include "engine/log.hpp"
#include "kit/geometry.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

// Frames count from 1, in the order of the three pictures given to the learn button.
enum LearnFrame { kReady = 1, kPressed, kNoPoints };

constexpr double kWideScreen = 1000; // in screen units
constexpr double kPadAlpha = 0.6;
constexpr double kReachSquared = 900; // times the screen's unit
constexpr Millis kNoticeFade = 300;
constexpr Millis kNoticeStay = 1500;

// In points.
constexpr double kTreeMargins = 20;
constexpr double kTreeFoot = 8; // keeps the last row's level lines off the pad
constexpr double kCounterX = 65;
constexpr double kCounterRise = 5;
constexpr double kCounterSize = 18;
constexpr double kNoticeRise = 75;
constexpr double kNoticeSize = 16;
constexpr double kNoticeRoom = 86;

std::string get_skill_tar_txt(const Shell& shell, const std::string& target) {
    return shell.get_txt("skill_target_" + target);
}

std::string get_skill_stuff_txt(const Shell& shell, const std::string& stuff) {
    return shell.get_txt("skill_stuff_" + stuff);
}

} // namespace

screenAbility::screenAbility(Game& game) : TabbedScene(game), tree_(game.content.data_xml.skills, game.progress) {
    logLine("screenAbility\nItemAbility");
    addLaunchBackdrop();
    addBottomBar(Tab::skills, game.options.options_shop_enabled);
    Image& pad =
        addPad(game.W > kWideScreen ? "image/background/bgDescPadLvl.png" : "image/background/bgDescPhoneLvl.png",
               {{{-30, 20}, {-5, 18}, {20, 18}}});
    pad.alpha = kPadAlpha;
    addLearnButton();
    addPointsCounter();
    // The tree gets the height left above the pad, so the bar and the pad must be in place first.
    // refresh then writes to the counter, the button and the icons, so it follows all three.
    addTree(barTop() - pad.contentHeight() - kTreeFoot * game.scaleGraphics);
    refresh();
    uncover();

    game.stage.onTouch(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) selectNear(event.position());
        return false;
    });
}

// Called under the finished cover, just before the scene changes.
void screenAbility::beforeSwitch() {
    game_.progress.saveData();
}

void screenAbility::addLearnButton() {
    const double sg = game_.scaleGraphics;
    const Point at = addActionDisc();
    learnButton_ = add<MovieClip>(std::vector<std::string>{
        "image/buttonNorm/btnAdd.png", "image/buttonNorm/btnAddO.png", "image/buttonNorm/btnAddD.png"});
    learnButton_->setPosition(at);
    learnButton_->setScale(artScale());
    learnButton_->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            game_.showHint("learn");
            // Without a free point the button keeps its disabled frame while pressed.
            if (tree_.freePoints() > 0) learnButton_->stopAtFrame(kPressed);
        } else if (event.phase == TouchPhase::ended) {
            // learn leaves the counter and the icons as they were; the refresh in the
            // touchDelivered handler below shows the result.
            learn();
        }
        return true;
    });
    // Wherever the finger lifts, the button is let go.
    game_.stage.touchDelivered.connect(*this, [this](const TouchEvent& event) {
        if (event.isDown()) return;
        game_.removeHint();
        refresh();
    });

    // Built once and kept invisible; learn only fades it in and out.
    noPoints_ = addText(game_.get_txt("no_points"), at - Point{0, kNoticeRise * sg}, fontMain, kNoticeSize * sg);
    noPoints_->shrinkToFit(kNoticeRoom * sg);
    noPoints_->alpha = 0;
}

void screenAbility::addPointsCounter() {
    const double sg = game_.scaleGraphics;
    Image& icon = addImage("image/button/icoAbil.png", {}, artScale());
    // The height is read after scaling, and half of it is taken off so that the icon's lower edge,
    // not its middle, clears the bar.
    icon.setPosition({kCounterX * sg, barTop() - kCounterRise * sg - icon.contentHeight() / 2});
    points_ = addText("", icon.position() + Point{icon.contentWidth() / 4, 0}, fontMain, kCounterSize * sg);
}

void screenAbility::addTree(double height) {
    const std::vector<SkillEntry>& skills = game_.content.data_xml.skills;
    // With no skills there is no selection mark and selected_ stays null, which learn allows for.
    if (skills.empty()) return;
    // The last entry must hold both the highest column and the highest row, as the grid's size is
    // read from it alone: x = 3 and y = 4 give 4 columns and 5 rows.
    const int columns = skills.back().x + 1;
    const int rows = skills.back().y + 1;
    const Size step{std::floor((game_.W - kTreeMargins * game_.scaleGraphics) / columns), std::floor(height / rows)};
    // Centres the grid across the screen. For W = 960, a scale of 2 and 4 columns the step is 230
    // and the first icon stands at 135, as far from the left edge as the last, at 825, is from the
    // right.
    const Point first{(game_.W - step.w * (columns - 1)) / 2, step.h / 2};

    for (const SkillEntry& skill : skills) {
        auto& icon = add<ItemAbility>(game_, skill, first + Point{step.w * skill.x, step.h * skill.y});
        icon.setScale(artScale());
        icons_.push_back(&icon);
    }
    // Added after the icons so that it lies over them, and before select, which moves it.
    selection_ = addImage("image/button/icoAbilSelect.png", {}, artScale());
    select(*icons_.front());
}

// Does not stop at the first hit: where reaches overlap, the later icon in the data ends up
// selected.
void screenAbility::selectNear(Point touch) {
    for (const ItemAbility* icon : icons_)
        if (hit_test(icon->position(), kReachSquared * game_.scaleGraphics, touch)) select(*icon);
}

void screenAbility::select(const ItemAbility& icon) {
    // Points into the game's skill list, so that list must not be reallocated while the scene
    // lives.
    selected_ = &icon.skill;
    selection_->setPosition(icon.position());
    describe({game_.get_txt("skill_name_" + selected_->type), get_skill_tar_txt(game_, selected_->target),
              get_skill_stuff_txt(game_, selected_->stuff)});
}

void screenAbility::learn() {
    if (tree_.freePoints() > 0) {
        // Neither the level nor whether the skill is open is checked here; that is left to the
        // tree.
        if (selected_) tree_.learn(*selected_);
        return;
    }
    // A second tap during the notice starts it over. The fade-out waits 300 + 1500 = 1800 ms, so
    // it begins 1.5 s after the fade-in has ended.
    noPoints_->cancelTweens();
    noPoints_->tween({.time = kNoticeFade, .alpha = 1});
    noPoints_->tween({.time = kNoticeFade, .delay = kNoticeFade + kNoticeStay, .alpha = 0});
}

void screenAbility::refresh() {
    points_->setText(std::to_string(tree_.freePoints()));
    learnButton_->stopAtFrame(tree_.freePoints() > 0 ? kReady : kNoPoints);
    // Goes over every icon, not just the selected one, because one learnt skill may change whether
    // others are open.
    for (ItemAbility* icon : icons_) {
        const int level = tree_.levelOf(icon->skill.type);
        icon->refreshInfo(level);
        icon->refreshSkin(level, tree_.isOpen(icon->skill));
    }
}

} // namespace dunmarrow
