/*
 * Shows the day's unclaimed quests as a column of icons at the right of the screen or as a list in
 * a popup, and lets the finished ones be claimed. The same icons serve both views: while
 * reward_popup is set, placeOf gives places in the popup, otherwise in the column, so opening,
 * closing and claiming just glide the icons to where it says. Points are kept in the profile and
 * are cleared for a new day before any icon is made. If no quest is left at that moment, a
 * countdown to midnight takes the column's place.
 */
#include "campaign/daily_quests.hpp"

#include "engine/ports/calendar.hpp"
#include "kit/shell.hpp"
#include "kit/windows.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr std::pair<Quest, int> kTargets[]{
    {Quest::win, 3}, {Quest::market_used, 2}, {Quest::city_builder, 1}, {Quest::hero_level_up, 1}};

constexpr Millis kClaimTime = 300;

// Hours and minutes until midnight; in the last hour, minutes and seconds.
std::string timeLeft(const DateTime& now) {
    // At 22:30:15 there are 5385 seconds left, shown as 01:29; at 23:15:10 there are 2690, shown
    // as 44:50.
    const int seconds = 24 * 3600 - (3600 * now.hour + 60 * now.minute + now.second);
    const int units = seconds >= 3600 ? seconds / 60 : seconds;
    return fmt::format("{:02}:{:02}", units / 60, units % 60);
}

void glide(Node& node, Point to, Millis time, Easing easing) {
    // A node may still be on its way to an earlier place, and two tweens would pull it both ways.
    node.cancelTweens();
    node.tween({.time = time, .easing = easing, .x = to.x, .y = to.y});
}

} // namespace

DailyQuests::DailyQuests(Shell& shell, TouchList& targets) : Group(shell.stage), shell_(shell), targets_(targets) {
    // Must come before the points are read, or yesterday's progress would be shown.
    resetOnNewDay();
    for (const auto& [quest, target] : kTargets)
        if (const int points = shell.progress.rewards_get_point(quest); points != kQuestClaimed)
            addQuestIcon(quest, std::min(points, target), target);
    if (icons_.empty()) addCountdown();
}

void DailyQuests::resetOnNewDay() {
    Profile& profile = shell_.progress.login_obj;
    const int today = shell_.platform.calendar.now().day;
    // Stores the day as it compares, so the points are cleared once and not again on the same day.
    if (std::exchange(profile.rewards_date, today) != today) profile.rewards.clear();
}

Point DailyQuests::placeOf(std::size_t index) const {
    const double sg = shell_.scaleGraphics;
    const auto row = static_cast<double>(index);
    // At sg 1 four rows of the popup lie at -60, -16, 28 and 72 from the screen's centre. In the
    // column they start at 64, or at 32 on a console, and are 32 apart.
    if (reward_popup) return shell_.centre() + Point{-80, 44 * row - 60} * sg;
    const double rowsAbove = shell_.options.options_console ? 0 : 1; // the story book
    return {shell_.W - 32 * sg, 32 * (1 + rowsAbove + row) * sg};
}

// Puts the round backing under the picture and a plate over it; gives the plate's text.
Text& DailyQuests::addBadge(Group& icon, Image& picture, double plateWidth) {
    const double sg = shell_.scaleGraphics;
    picture.setScale(sg / 2);
    icon.addImage("image/gui_map/lvl_bg.png", {}, sg / 2).toBack();
    icon.addRoundedRect({0, 8 * sg}, {plateWidth * sg, 10 * sg}, 2 * sg, kBlack.withAlpha(0.7));
    return icon.addText({}, {0, 8 * sg}, fontNumbers, 10 * sg);
}

void DailyQuests::addQuestIcon(Quest quest, int points, int target) {
    FaceItem& item = add<FaceItem>(placeOf(icons_.size()));
    Image& picture = item.addImage(fmt::format("image/rewards/{}.png", questKey(quest)));
    addBadge(item, picture, 20).setText(fmt::format("{}/{}", points, target));
    item.hint_txt = shell_.get_txt("daily_reward") + ": " + shell_.get_txt(questKey(quest));
    if (points == target) {
        // Having an action is also the mark of a finished quest, which claimOrClose looks for.
        item.act = [this, quest] { claim(quest); };
    } else {
        picture.filter = Filter::greyScale;
        picture.alpha = 0.5;
    }
    targets_.add(item);
    icons_.push_back({quest, &item});
}

void DailyQuests::addCountdown() {
    Group& icon = addGroup(placeOf(0));
    countdown_ = addBadge(icon, icon.addImage("image/rewards/rewards.png"), 26);
    const auto refresh_rewards_timer = [this](Millis) {
        countdown_->setText(timeLeft(shell_.platform.calendar.now()));
    };
    // Called once by hand so that the plate has its text before the first frame.
    refresh_rewards_timer(0);
    onFrame(refresh_rewards_timer);
}

void DailyQuests::claim(Quest quest) {
    // The quest must still have an icon here, since the result is used unchecked. Everything that
    // needs the entry happens before erase, which makes the iterator invalid.
    const auto claimed = std::ranges::find(icons_, quest, &Icon::quest);
    targets_.remove(*claimed->item);
    claimed->item->fadeOutAndRemove(kClaimTime, Easing::inQuad);
    if (claimed->captions) claimed->captions->fadeOutAndRemove(kClaimTime, Easing::inQuad);
    icons_.erase(claimed);
    shell_.progress.rewards_consume(quest);

    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const Icon& icon = icons_[i];
        glide(*icon.item, placeOf(i), kClaimTime, Easing::inQuad);
        // Captions are children of the popup, so their height is counted from its centre, while
        // the icons use the screen's. While the popup is open each icon has captions.
        if (reward_popup)
            glide(*icon.captions, {icon.captions->x, placeOf(i).y - reward_popup->y}, kClaimTime, Easing::inQuad);
    }
}

void DailyQuests::showRewardsPopup() {
    if (icons_.empty()) {
        if (countdown_) shell_.show_msg(shell_.get_txt("daily_rewards_timer") + ": " + countdown_->text());
        return;
    }
    const double sg = shell_.scaleGraphics;
    toFront();
    veil_ = addVeil(*this, 0.6);
    // Set before the loop below, because placeOf depends on it.
    reward_popup = &add_bg_title(shell_, *this, "bg_in", 240 * sg, 220 * sg, shell_.get_txt("daily_rewards"));
    reward_popup->setPosition(shell_.centre());
    fadeIn(*veil_, 400, Easing::inQuad);
    fadeIn(*reward_popup, 400, Easing::inQuad);

    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The icons arrive after 500, 650, 800 and so on, and each one's captions stay hidden
        // until then.
        const Millis flight = 500 + 150 * static_cast<double>(i);
        // The veil and the popup were added after the icons and would otherwise cover them.
        icons_[i].item->toFront();
        glide(*icons_[i].item, placeOf(i), flight, Easing::inQuad);
        addCaptions(icons_[i], placeOf(i).y - reward_popup->y, flight);
    }
}

void DailyQuests::addCaptions(Icon& icon, double y, Millis delay) {
    const double sg = shell_.scaleGraphics;
    const std::string key(questKey(icon.quest));
    Group& captions = reward_popup->addGroup({20 * sg, y});
    captions.addText(shell_.get_txt(key), {0, -8 * sg}, fontMain, 16 * sg).shrinkToFit(160 * sg);
    captions.addText(shell_.get_txt(key + "_hint"), {0, 8 * sg}, fontMain, 14 * sg).shrinkToFit(160 * sg);
    captions.isVisible = false;
    captions.after(delay, [&captions] { captions.isVisible = true; });
    icon.captions = captions;
}

void DailyQuests::claimOrClose() {
    // Claims at most one quest per call, the first finished one in the list, and closes the popup
    // once none is left to claim.
    const auto complete = std::ranges::find_if(icons_, [](const Icon& icon) { return bool(icon.item->act); });
    if (complete != icons_.end())
        claim(complete->quest);
    else
        hideRewardsPopup();
}

void DailyQuests::hideRewardsPopup() {
    veil_->cancelTweens();
    veil_->fadeOutAndRemove(250);
    // Clearing reward_popup here makes placeOf give the column again for the flights below. The
    // captions leave with the popup that holds them.
    slideAway(*std::exchange(reward_popup, nullptr), 1.5 * shell_.W, 250);
    for (std::size_t i = 0; i < icons_.size(); ++i)
        glide(*icons_[i].item, placeOf(i), 300 + 50 * static_cast<double>(i), Easing::linear);
}

} // namespace dunmarrow
