#pragma once

#include "host/services/player_files.hpp"
#include "host/services/stand_in.hpp"

namespace dunmarrow {

// A game network that is a folder with one file for each player; all who share the folder are friends. A board
// that people read keeps each player's best value; the others carry a choice, and keep the latest. There are no
// live matches: the lobby's views only answer.
class LocalNetwork : public GameNetwork, StandIn {
public:
    LocalNetwork(const StandInContext& context, std::filesystem::path folder)
        : StandIn(context), folder_(std::move(folder)) {}

    void init(Provider provider, std::function<void()> onReady) override;
    void login(std::function<void(std::optional<int>)> onAnswer) override;
    void loadLocalPlayer(std::function<void(const std::optional<LocalPlayer>&)> onAnswer) override;
    void loadPlayers(const std::vector<std::string>& playerIDs, PlayersHandler onAnswer) override;
    void loadFriends(PlayersHandler onAnswer) override;
    void unlockAchievement(const std::string& id, std::function<void(const std::string&)> onAnswer) override;
    void setHighScore(const std::string& board, std::int64_t value) override;
    void loadScores(const std::string& board, BoardScope scope,
                    std::function<void(const std::vector<BoardEntry>&)> onAnswer) override;

    void showLeaderboards() override;
    void showAchievements() override;
    void showInvitations(std::function<void(const InvitationAnswer&)> onAnswer) override;
    void showSelectPlayers(int least, int most, std::function<void(const PlayerSelection&)> onAnswer) override;
    void setRoomListener(std::function<void(const RoomEvent&)> listener) override { onRoom_ = std::move(listener); }

private:
    bool signIn();
    std::optional<std::string> ownId();
    bool publish();
    bool keepsBest(const std::string& board) const;
    // Nobody while signed out.
    std::vector<PlayerFile> everyone() const;
    std::vector<NetworkPlayer> friends() const;
    // Those with a value on the board, the highest first.
    std::vector<PlayerFile> ranking(const std::string& board) const;

    std::filesystem::path folder_;
    std::optional<PlayerFile> me_;
    std::function<void(const RoomEvent&)> onRoom_ = [](const RoomEvent&) {};
};

} // namespace dunmarrow
