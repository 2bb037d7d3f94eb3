/*
 * Plays the part of an online game network with files in a folder. Signing in finds or creates the
 * player's own record, kept in me_; changes are made there and then published to the folder. What
 * concerns other players is read from the folder again on each call, so their latest scores show
 * up by themselves. While signed out me_ is empty, lists come out empty and changes are refused.
 * Answers go through later rather than straight back to the caller.
 */
#include "host/services/local_network.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace dunmarrow {
namespace {

constexpr std::string_view kIdFile = "player.id";
constexpr int kSignInFailed = 1;
constexpr std::size_t kPlacesShown = 4;

// Not drawn from the game's generator: two games with the same seed are still two players.
std::string newPlayerId() {
    std::random_device device;
    // The range gives twelve digits with no leading zero.
    return std::to_string(std::uniform_int_distribution<std::int64_t>(100'000'000'000, 999'999'999'999)(device));
}

} // namespace

void LocalNetwork::init(Provider provider, std::function<void()> onReady) {
    // With another provider, login has to do the signing in. onReady follows even when signIn
    // failed.
    if (provider == Provider::gameCenter) signIn();
    later(std::move(onReady));
}

void LocalNetwork::login(std::function<void(std::optional<int>)> onAnswer) {
    // signIn runs now, as the capture is made; only its result waits.
    later([onAnswer, error = signIn() ? std::nullopt : std::optional(kSignInFailed)] { onAnswer(error); });
}

bool LocalNetwork::signIn() {
    if (me_) return true;
    const std::optional<std::string> id = ownId();
    if (!id) return false;

    const std::vector<PlayerFile> players = readPlayers(folder_);
    if (const auto known = std::ranges::find(players, *id, &PlayerFile::id); known != players.end()) {
        me_ = *known;
    } else {
        // With two players in the folder, the newcomer becomes "Player 3".
        me_ = PlayerFile{*id, players.empty() ? "Player" : fmt::format("Player {}", players.size() + 1), {}, {}};
        // A new record that cannot be written is dropped again, which leaves the player signed
        // out.
        if (!publish()) me_.reset();
    }
    return me_.has_value();
}

std::optional<std::string> LocalNetwork::ownId() {
    // A stored id that isPlayerId rejects is replaced by a new one.
    if (auto stored = host.documents.read(kIdFile); stored && isPlayerId(*stored)) return stored;
    const std::string id = newPlayerId();
    // An id that could not be stored would be a different one in the next run, so it counts as
    // none.
    return host.documents.write(kIdFile, id) ? std::optional(id) : std::nullopt;
}

bool LocalNetwork::publish() {
    const bool written = writePlayer(folder_, *me_);
    if (!written) logLine("network: cannot write to {}", folder_.string());
    return written;
}

std::vector<PlayerFile> LocalNetwork::everyone() const {
    return me_ ? readPlayers(folder_) : std::vector<PlayerFile>{};
}

std::vector<NetworkPlayer> LocalNetwork::friends() const {
    std::vector<NetworkPlayer> others;
    for (const PlayerFile& player : everyone())
        if (player.id != me_->id) others.push_back({player.id, player.alias, true});
    return others;
}

std::vector<PlayerFile> LocalNetwork::ranking(const std::string& board) const {
    std::vector<PlayerFile> players = everyone();
    // Must come before the sort, since at throws for a missing board.
    std::erase_if(players, [&](const PlayerFile& player) { return !player.scores.contains(board); });
    // Stable, so players with equal scores stay in the order of readPlayers.
    std::ranges::stable_sort(players, std::greater{},
                             [&](const PlayerFile& player) { return player.scores.at(board); });
    return players;
}

void LocalNetwork::loadLocalPlayer(std::function<void(const std::optional<LocalPlayer>&)> onAnswer) {
    std::optional<LocalPlayer> player;
    if (me_) player = LocalPlayer{me_->id, me_->alias, {}};
    // friends is empty whenever player is, so the loop body never touches an empty player.
    for (const NetworkPlayer& other : friends())
        player->friends.push_back(other.playerID);
    later([=] { onAnswer(player); });
}

void LocalNetwork::loadPlayers(const std::vector<std::string>& playerIDs, PlayersHandler onAnswer) {
    // The result follows the folder's order, not that of playerIDs, and ids without a record are
    // missing from it.
    std::vector<NetworkPlayer> players;
    for (const PlayerFile& player : everyone())
        if (std::ranges::count(playerIDs, player.id) > 0)
            players.push_back({player.id, player.alias, player.id != me_->id});
    later([=] { onAnswer(players); });
}

void LocalNetwork::loadFriends(PlayersHandler onAnswer) {
    later([onAnswer, players = friends()] { onAnswer(players); });
}

void LocalNetwork::unlockAchievement(const std::string& id, std::function<void(const std::string&)> onAnswer) {
    bool accepted = me_.has_value();
    // An achievement earned before is accepted again without a write.
    if (me_ && std::ranges::count(me_->achievements, id) == 0) {
        me_->achievements.push_back(id);
        accepted = publish();
    }
    later([=] { onAnswer(accepted ? id : ""); });
}

bool LocalNetwork::keepsBest(const std::string& board) const {
    return host.listing && std::ranges::count(host.listing->boards(), board, &Listing::Titled::id) > 0;
}

void LocalNetwork::setHighScore(const std::string& board, std::int64_t value) {
    if (!me_) return;
    // try_emplace leaves an existing value alone, so kept is the old one if there was one. With 50
    // kept and 30 arriving, a board that keeps the best stays at 50 and another goes to 30.
    std::int64_t& kept = me_->scores.try_emplace(board, value).first->second;
    kept = keepsBest(board) ? std::max(kept, value) : value;
    publish();
}

// Everyone is a friend, so the two scopes hold the same players.
void LocalNetwork::loadScores(const std::string& board, BoardScope,
                              std::function<void(const std::vector<BoardEntry>&)> onAnswer) {
    std::vector<BoardEntry> entries;
    for (const PlayerFile& player : ranking(board))
        entries.push_back({board, player.id, player.scores.at(board)});
    later([=] { onAnswer(entries); });
}

void LocalNetwork::showLeaderboards() {
    if (!me_ || !host.listing) return notify(text("leaderboards"), text("local_signed_out"));
    std::vector<std::string> lines;
    for (const auto& [board, title] : host.listing->boards()) {
        if (!lines.empty()) lines.emplace_back();
        lines.push_back(title);
        const std::vector<PlayerFile> players = ranking(board);
        if (players.empty()) lines.push_back(text("local_no_scores"));
        // Shows the first four and the player's own place: someone in seventh sees places 1 to 4,
        // then 7.
        for (std::size_t place = 0; place < players.size(); ++place)
            if (const PlayerFile& player = players[place]; place < kPlacesShown || player.id == me_->id)
                lines.push_back(fmt::format("{}.  {}  -  {}", place + 1, player.alias, player.scores.at(board)));
    }
    notify(text("leaderboards"), fmt::format("{}", fmt::join(lines, "\n")));
}

void LocalNetwork::showAchievements() {
    if (!me_ || !host.listing) return notify(text("achievments"), text("local_signed_out"));
    const std::vector<Listing::Titled> all = host.listing->achievements();
    std::vector<std::string> earned;
    for (const auto& [id, title] : all)
        if (std::ranges::count(me_->achievements, id) > 0) earned.push_back(title);
    // With three of ten earned, the first line reads "Player 2: 3/10" and the titles follow below
    // it.
    notify(text("achievments"),
           fmt::format("{}: {}/{}\n{}", me_->alias, earned.size(), all.size(), fmt::join(earned, ", ")));
}

void LocalNetwork::showInvitations(std::function<void(const InvitationAnswer&)> onAnswer) {
    notify(text("local_matches"), text(me_ ? "local_no_invitations" : "local_signed_out"), [this, onAnswer] {
        later([onAnswer, failed = !me_] { onAnswer({"", "cancelled", failed}); });
    });
}

void LocalNetwork::showSelectPlayers(int least, int most, std::function<void(const PlayerSelection&)> onAnswer) {
    ask(text("local_matches"), text("local_open_room"), text("local_open"), [=, this](bool agreed) {
        if (!agreed) return later([=] { onAnswer({0, 0, "cancelled"}); });
        // The selection is queued first and the room event after it; least and most go back just
        // as they were given.
        later([=] { onAnswer({least, most, "selected"}); });
        // onRoom_ is looked up when the call runs, so a listener set in the meantime gets the
        // event.
        later([this] { onRoom_({me_ ? "room-" + me_->id : "", !me_, "createRoom"}); });
    });
}

} // namespace dunmarrow
