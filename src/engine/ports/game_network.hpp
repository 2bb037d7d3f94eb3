#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

struct LocalPlayer {
    std::string playerID;
    std::string alias;
    std::vector<std::string> friends; // their ids
};

struct NetworkPlayer {
    std::string playerID;
    std::string alias;
    bool isFriend = false;
};

struct BoardEntry {
    std::string board;
    std::string playerID;
    std::int64_t value = 0;
};

enum class BoardScope { friendsOnly, global };

// The answers about matches between players. An empty room id is none.
struct RoomEvent {
    std::string roomID;
    bool isError = false;
    std::string type;
};
struct PlayerSelection {
    int minAutoMatchPlayers = 0;
    int maxAutoMatchPlayers = 0;
    std::string phase; // "selected" or "cancelled"
};
struct InvitationAnswer {
    std::string roomID;
    std::string phase;
    bool isError = false;
};

// The platform's game network. Every answer comes in a later frame, and holds no data while nobody is signed in.
class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    enum class Provider {
        gameCenter, // signs the player in by itself
        googlePlay,
    };
    using PlayersHandler = std::function<void(const std::vector<NetworkPlayer>&)>;

    virtual void init(Provider provider, std::function<void()> onReady) = 0;
    // A sign-in that the player started.
    virtual void login(std::function<void(std::optional<int> errorCode)> onAnswer) = 0;

    virtual void loadLocalPlayer(std::function<void(const std::optional<LocalPlayer>&)> onAnswer) = 0;
    virtual void loadPlayers(const std::vector<std::string>& playerIDs, PlayersHandler onAnswer) = 0;
    virtual void loadFriends(PlayersHandler onAnswer) = 0;

    // Reports it complete, without the network's own banner. The answer carries the id, unless it was refused.
    virtual void unlockAchievement(const std::string& id, std::function<void(const std::string& id)> onAnswer) = 0;

    virtual void setHighScore(const std::string& board, std::int64_t value) = 0;
    // The entries of all time.
    virtual void loadScores(const std::string& board, BoardScope scope,
                            std::function<void(const std::vector<BoardEntry>&)> onAnswer) = 0;

    // The network's own views.
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
    virtual void showInvitations(std::function<void(const InvitationAnswer&)> onAnswer) = 0;
    virtual void showSelectPlayers(int least, int most, std::function<void(const PlayerSelection&)> onAnswer) = 0;
    virtual void setRoomListener(std::function<void(const RoomEvent&)> listener) = 0;
};

} // namespace dunmarrow
