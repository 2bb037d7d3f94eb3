#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dunmarrow {

// All that the local game network knows of one player. Each has a file of his own, named after his id, which
// only his own game writes.
struct PlayerFile {
    std::string id;
    std::string alias;
    std::map<std::string, std::int64_t> scores; // by board
    std::vector<std::string> achievements;
};

// True for an id of the form that the network issues, which is safe in a file name.
bool isPlayerId(std::string_view id);

// Every player of the folder, in the order of their ids. A file that is not a player's is passed over.
std::vector<PlayerFile> readPlayers(const std::filesystem::path& folder);

bool writePlayer(const std::filesystem::path& folder, const PlayerFile& player);

} // namespace dunmarrow
