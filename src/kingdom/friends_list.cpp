/*
 * Lists the player's friends as icons that fly out of the best-friend slot, and pays for those who
 * chose the player. refresh_social_bar clears the old list, sorts the network's players, adds the
 * icons and then settles the pay. Picking an icon puts that friend in the slot, saves the choice
 * and clears the list. The players belong to social_obj; this class only refers to them.
 */
#include "kingdom/friends_list.hpp"

#include "engine/ports/calendar.hpp"
#include "kingdom/city_window.hpp"
#include "kingdom/guild_slot.hpp"
#include "kingdom/labels.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

#include <fmt/core.h>

namespace dunmarrow {

namespace {

constexpr int kMostListed = 10;
constexpr int kGoldPerFriend = 50;
constexpr int kMostGold = 750;

constexpr double kDimmedAlpha = 0.15;
constexpr double kIconScale = 0.6;
constexpr double kIconReach = 20;
constexpr double kIconStep = 90;
constexpr double kFirstIconOffset = 30; // right of the slot
constexpr double kLeftmost = 36;
constexpr int kSecondRowFrom = 5;
constexpr double kRowY[] = {156, 210};
constexpr Millis kFlightTime = 400;
constexpr Millis kFlightTimePerIcon = 100;
constexpr double kDebugLineWidth = 3;

// In the icon's own units.
constexpr double kLevelSize = 20;
constexpr double kNameSize = 18;
constexpr double kNameRoom = 130;

constexpr double kCountY = 40;
constexpr double kBonusY = 60;
constexpr double kPaymentSize = 14;

} // namespace

FriendsList::FriendsList(Game& game, GuildSlot& slot, Node& beneath, double paymentX, double paymentRoom)
    : Group(game.stage), icons(withinOwnRadius(), kFaintHighlight), game_(game), slot_(slot), beneath_(beneath),
      paymentX_(paymentX), paymentRoom_(paymentRoom) {
    // The test players go in before the stored friend is looked up. No icons are made here; they
    // wait for refresh_social_bar.
    if (game.options.options_debug) game.social_obj.addTestPlayers();
    showStoredBestFriend();
    game.social_obj.ini();
}

void FriendsList::showStoredBestFriend() {
    if (const UserObj* best = game_.best_friend_get()) showBestFriend(*best);
}

void FriendsList::showBestFriend(const UserObj& player) {
    const UnitData* hero = get_unit_data_by_uid(player.hero_id);
    // Someone who is not a friend, or whose hero is not in the catalogue, leaves both the slot and
    // the saved choice as they were.
    if (!player.friend_ || !hero) return;
    slot_.show(hero->id, player.name.value_or(game_.get_txt("best_friend")), player.hero_lvl);
    if (player.suid) game_.submitScoresExt(TABLE_ID_BESTY, *player.suid);
    // The stored friend passes through here too, so each refresh submits the score and saves the
    // choice again.
    game_.progress.friend_set(player.uid);
}

void FriendsList::refresh_social_bar() {
    friends_clear();
    showStoredBestFriend();

    ostrelSocial& social = game_.social_obj;
    // Sorts the shared list itself, highest hero level first. Players of equal level keep their
    // order.
    std::ranges::stable_sort(social.users, std::greater{}, &UserObj::hero_lvl);
    int listed = 0;
    social.my_friends = 0;
    for (const UserObj* player : social.users) {
        if (!player->friend_ || player->uid == social.my_uid) continue;
        if (player->best_friend == social.my_suid) ++social.my_friends;
        addIcon(*player, listed);
        // The loop ends at the tenth icon, so my_friends, and with it the pay, counts only friends
        // who are listed.
        if (++listed == kMostListed) break;
    }
    if (listed > 0) beneath_.alpha = kDimmedAlpha;
    payForFriends(social.my_friends);
}

void FriendsList::friends_clear() {
    // The payment lines are children as well and go with the icons.
    removeChildren();
    beneath_.alpha = 1;
}

void FriendsList::addIcon(const UserObj& player, int place) {
    const double firstX = slot_.x + kFirstIconOffset;
    Point to{firstX - kIconStep * place, kRowY[0]};
    // Places run leftwards from the slot until one would fall left of 36. With the slot at x =
    // 366, place 4 lands at 396 - 360 = 36 and stays in the first row; place 5 would land at -54
    // and so starts the second row at 396.
    if (to.x < kLeftmost) to = {firstX - kIconStep * (place - kSecondRowFrom), kRowY[1]};
    if (game_.options.options_debug) addLine(slot_.position(), to, kDebugLineWidth, kWhite.withAlpha(0.4));

    auto& icon = add<FaceItem>(slot_.position());
    icon.r = kIconReach;
    icon.setScale(kIconScale);
    icon.hint_txt = describe(player);
    // Holds a reference to the player, who must outlive the icon.
    icon.act = [this, &player] {
        showBestFriend(player);
        // Comes last because it removes the icon whose act is running.
        friends_clear();
    };
    icon.addIconFrame();

    const UnitData* hero = get_unit_data_by_uid(player.hero_id);
    // A hero of level 0 gets the locked portrait but still a level badge; an unknown hero gets no
    // badge.
    if (hero && player.hero_lvl > 0)
        icon.addImage(unitIconPath(hero->id));
    else
        addLockedPortrait(icon);
    if (hero) addHeroBadge(icon, fmt::format("{} {}", game_.get_txt("lvl"), player.hero_lvl), kLevelSize);
    if (player.name) addNamePlate(icon, *player.name, fontNumbers, kNameSize, kNameRoom);

    // Later icons fly longer, so they arrive one by one: place 3 takes 400 + 3 * 100 = 700 ms.
    icon.tween({.time = kFlightTime + kFlightTimePerIcon * place, .easing = Easing::inQuad, .x = to.x, .y = to.y});
    icons.add(icon);
}

std::string FriendsList::describe(const UserObj& player) const {
    std::string score = fmt::format("{}: {}.", game_.get_txt("scores"), player.scores);
    const UserObj* chosen = game_.social_obj.get_obj_by_suid(player.best_friend);
    // A best_friend of 0 that matches nobody means that none was chosen, and the line ends with
    // the score. Any other id without a player or a name is shown as unknown.
    if (!chosen && player.best_friend == 0) return score;
    return fmt::format("{} {}: {}", score, game_.get_txt("best_friend"),
                       chosen && chosen->name ? *chosen->name : game_.get_txt("unknown"));
}

void FriendsList::payForFriends(int count) {
    // Three friends who chose the player bring 3 * 50 = 150.
    const int gold = std::min(kGoldPerFriend * count, kMostGold);
    if (gold == 0) return;
    const auto addRow = [this](std::string_view key, int figure, double y) {
        addLabel(game_, *this, fmt::format("{}: {}", game_.get_txt(key), figure), {paymentX_, y}, kPaymentSize,
                 paymentRoom_);
    };
    addRow("you_hired_by", count, kCountY);
    addRow("daily_bonus", gold, kBonusY);

    const int today = game_.platform.calendar.now().day;
    // Stores today and tests the former value in one step, so a second refresh on the same day
    // shows the lines but pays nothing. Since zero gold returns earlier, a day without pay is not
    // marked and can still be paid later.
    if (std::exchange(game_.progress.login_obj.dailypayment, today) == today) return;
    game_.show_msg(fmt::format("{}: +{} {}", game_.get_txt("daily_payment"), gold, game_.get_txt("money")));
    game_.progress.login_obj_add_money(gold);
}

} // namespace dunmarrow
