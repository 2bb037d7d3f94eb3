#pragma once

#include "kit/face_item.hpp"

namespace dunmarrow {

class Game;
class GuildSlot;
struct UserObj;

// The heroes guild's list of the player's friends on the game network. It flies out of the best-friend slot,
// pays the day's wages for the friends who chose the player, and stays until one is picked.
class FriendsList : public Group {
public:
    // `beneath` is dimmed while the list lies over it.
    // The lines about the daily payment are centred on `paymentX` and at most `paymentRoom` wide.
    FriendsList(Game& game, GuildSlot& slot, Node& beneath, double paymentX, double paymentRoom);

    TouchList icons;

    void refresh_social_bar();
    void friends_clear();

private:
    void showStoredBestFriend();
    void showBestFriend(const UserObj& player);
    void addIcon(const UserObj& player, int place);
    std::string describe(const UserObj& player) const;
    void payForFriends(int count);

    Game& game_;
    GuildSlot& slot_;
    Node& beneath_;
    double paymentX_;
    double paymentRoom_;
};

} // namespace dunmarrow
