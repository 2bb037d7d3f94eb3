#pragma once

#include "engine/ports/game_network.hpp"
#include "engine/ref.hpp"
#include "services/leaderboards.hpp"

namespace dunmarrow {

class Stage;

// One player of the game network, as far as its answers have described him.
struct UserObj {
    std::string uid;
    std::optional<std::int64_t> suid; // the digits of the id, which is what the best-friend board carries
    std::optional<std::string> name;
    bool friend_ = false;
    std::int64_t scores = 0;
    std::int64_t heroes = 0; // packed
    int hero_id = 0;         // a unit uid, which may be one that the catalogue lacks
    int hero_lvl = 1;
    std::int64_t best_friend = 0; // the suid of the friend he chose
};

// What the game network has told about the players in this run. Records are never removed and never move,
// so pointers to them may be kept.
class ostrelSocial : public Owner {
public:
    ostrelSocial(const BuildSwitches& switches, GameNetwork& network, Stage& stage)
        : switches_(switches), network_(network), stage_(stage) {}

    std::string my_name = "Player";
    std::optional<std::string> my_uid;
    std::optional<std::int64_t> my_suid;
    std::vector<UserObj*> users; // in the order met, until the heroes guild sorts them
    int my_friends = 0;          // how many chose this player as best friend

    // Asks for everything again; the answers come later.
    void ini();
    void loadScores(Board board, BoardScope scope);

    // The player's record, made on first mention.
    UserObj& add(const std::string& uid);
    // These give null for a player never met.
    const UserObj* find(std::string_view uid) const;
    const UserObj* get_obj_by_suid(std::int64_t suid) const;
    void parseHeroesEntry(const std::string& uid, std::int64_t value);

    // For debug builds: made-up friends, and the local player among them.
    void addTestPlayers();

private:
    void setLocalPlayer(const std::string& uid, const std::string& alias);
    void loadLocalPlayerHandler(const LocalPlayer& player);
    void loadPlayersHandler(const std::vector<NetworkPlayer>& players);
    void takeEntry(const BoardEntry& entry, BoardScope scope);

    const BuildSwitches& switches_;
    GameNetwork& network_;
    Stage& stage_;
    ById<UserObj> index_;
};

} // namespace dunmarrow
