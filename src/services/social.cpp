/*
 * Gathers what the game network tells about players into one record for each id. ini sends the
 * requests, and their answers may come in any order, so the handlers reach a record through add,
 * which makes it when it is missing. Scores, names and heroes therefore merge whichever comes
 * first. index_ owns the records, while users points to the same ones in a list that can be
 * sorted.
 */
#include "services/social.hpp"

#include "engine/stage.hpp"
#include "rules/unit_catalogue.hpp"

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr std::array kBoardsReadBack{TABLE_ID_SCORES, TABLE_ID_HEROES, TABLE_ID_BESTY};
constexpr Millis kReloadInterval = 300;

} // namespace

void ostrelSocial::ini() {
    // Without a player id no friends are asked for, but the board requests below go out all the
    // same.
    network_.loadLocalPlayer(whileAlive(*this, [this](const std::optional<LocalPlayer>& player) {
        if (player && !player->playerID.empty()) loadLocalPlayerHandler(*player);
    }));
    for (const BoardScope scope : {BoardScope::friendsOnly, BoardScope::global})
        for (const Board board : kBoardsReadBack)
            loadScores(board, scope);
}

void ostrelSocial::loadScores(Board board, BoardScope scope) {
    const std::optional<std::string> id = boardId(switches_, board);
    // A build without a game network has no board ids, so nothing is asked.
    if (!id) return;
    network_.loadScores(*id, scope, whileAlive(*this, [this, scope](const std::vector<BoardEntry>& entries) {
        for (const BoardEntry& entry : entries)
            if (!entry.playerID.empty()) takeEntry(entry, scope);
    }));
}

void ostrelSocial::takeEntry(const BoardEntry& entry, BoardScope scope) {
    UserObj& user = add(entry.playerID);
    if (entry.board == boardId(switches_, TABLE_ID_SCORES)) user.scores = entry.value;
    if (entry.board == boardId(switches_, TABLE_ID_BESTY)) user.best_friend = entry.value;
    if (entry.board == boardId(switches_, TABLE_ID_HEROES)) parseHeroesEntry(entry.playerID, entry.value);
    // The mark is only set here. A global answer may hold friends too, so it must not clear it.
    if (scope == BoardScope::friendsOnly) user.friend_ = true;
}

void ostrelSocial::setLocalPlayer(const std::string& uid, const std::string& alias) {
    my_uid = uid;
    my_suid = numericId(uid);
    my_name = alias;
    add(uid).name = alias;
}

void ostrelSocial::loadLocalPlayerHandler(const LocalPlayer& player) {
    setLocalPlayer(player.playerID, player.alias);
    // One handler serves both requests, as either answer may describe the same players.
    const auto onPlayers = whileAlive(*this, [this](const auto& players) { loadPlayersHandler(players); });
    network_.loadPlayers(player.friends, onPlayers);
    network_.loadFriends(onPlayers);

    // A players answer may clear friend marks; these set them again.
    Millis delay = 0;
    // The delay grows with each board, so the requests go out after 300, 600 and 900 milliseconds.
    for (const Board board : kBoardsReadBack)
        stage_.after(*this, delay += kReloadInterval, [this, board] { loadScores(board, BoardScope::friendsOnly); });
}

void ostrelSocial::loadPlayersHandler(const std::vector<NetworkPlayer>& players) {
    for (const NetworkPlayer& player : players) {
        if (player.playerID.empty()) continue;
        UserObj& user = add(player.playerID);
        user.name = player.alias;
        user.friend_ = player.isFriend;
    }
}

UserObj& ostrelSocial::add(const std::string& uid) {
    // An existing record is returned untouched. A new one gets its ids at once and joins users,
    // which stores its address, so index_ must not move its records.
    const auto [entry, isNew] = index_.try_emplace(uid);
    UserObj& user = entry->second;
    if (isNew) {
        user.uid = uid;
        user.suid = numericId(uid);
        users.push_back(&user);
    }
    return user;
}

const UserObj* ostrelSocial::find(std::string_view uid) const {
    const auto found = index_.find(uid);
    return found == index_.end() ? nullptr : &found->second;
}

const UserObj* ostrelSocial::get_obj_by_suid(std::int64_t suid) const {
    // Ids that differ only in their other characters share a number, and the first in the present
    // order of users is then found. A player whose id has no digits matches no number.
    const auto found = std::ranges::find_if(users, [&](const UserObj* user) { return user->suid == suid; });
    return found == users.end() ? nullptr : *found;
}

void ostrelSocial::parseHeroesEntry(const std::string& uid, std::int64_t value) {
    const std::optional<PackedHero> hero = unpackHero(value);
    // A score too short to hold a hero leaves the record's earlier hero as it was.
    if (!hero) return;
    UserObj& user = add(uid);
    user.heroes = value;
    user.hero_id = hero->uid;
    user.hero_lvl = hero->lvl;
}

void ostrelSocial::addTestPlayers() {
    using enum UnitType;
    // This comes first because the loop reads my_suid, which becomes 100 here.
    setLocalPlayer("T:100", "Tester");
    int number = 0;
    for (const UnitType hero : {paladin, elf, mag_red, barbarian, gnom, genie}) {
        ++number;
        // The ids run from "T:101" to "T:106". Number 2 gets 2000 points, a hero of level 4 and,
        // being even, the local player's 100 as best friend.
        UserObj& user = add("T:" + std::to_string(100 + number));
        user.name = "Test " + std::to_string(number);
        user.friend_ = true;
        user.scores = 1000 * number;
        user.hero_id = unitData(hero).uid;
        user.hero_lvl = 2 * number;
        user.best_friend = number % 2 == 0 ? *my_suid : 0;
    }
}

} // namespace dunmarrow
