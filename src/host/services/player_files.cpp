/*
 * Keeps one JSON file per player, with the id in the file's name and not in its text. readPlayers
 * walks the folder and hands each path to readPlayer, which turns down whatever fails a check of
 * name, size or content. writePlayer stores the same three keys that readPlayer looks for.
 */
#include "host/services/player_files.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/strings.hpp"

#include <algorithm>

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestId = 18;
constexpr std::size_t kLongestAlias = 24;
constexpr std::uintmax_t kLargestFile = 64 * 1024;

std::optional<PlayerFile> readPlayer(const fs::path& file) {
    std::error_code error;
    const std::string id = file.stem().string();
    // On failure file_size gives the largest value of its type, so a file that cannot be measured
    // is refused by the same comparison.
    if (file.extension() != ".json" || !isPlayerId(id) || fs::file_size(file, error) > kLargestFile)
        return std::nullopt;

    const std::optional<std::string> text = Resources(file.parent_path()).read(file.filename().string());
    // Text that does not parse becomes a null value, which the next check refuses. The value is
    // not const, because indexing a missing key then adds a null, and a missing "scores" simply
    // gives the loop nothing.
    Json json = parseJson(text.value_or("")).value_or(Json());
    if (!json.is_object() || !json["alias"].is_string()) return std::nullopt;

    PlayerFile player{.id = id,
                      .alias = std::string(firstCharacters(json["alias"].get<std::string>(), kLongestAlias)),
                      .scores = {},
                      .achievements = textsIn(json, "achievements")};
    for (const auto& [board, value] : json["scores"].items())
        if (value.is_number_integer()) player.scores[board] = value.get<std::int64_t>();
    return player;
}

} // namespace

bool isPlayerId(std::string_view id) {
    // Digits alone leave no room for a dot or a separator. 18 of them pass, 19 do not.
    return !id.empty() && id.size() <= kLongestId && id.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<PlayerFile> readPlayers(const fs::path& folder) {
    std::vector<PlayerFile> players;
    std::error_code error;
    // A missing folder gives no players. An error on the way ends the walk and keeps those already
    // read.
    for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error))
        if (auto player = readPlayer(file->path())) players.push_back(std::move(*player));
    // Ids compare as text, so "10" comes before "9".
    std::ranges::sort(players, {}, &PlayerFile::id);
    return players;
}

bool writePlayer(const fs::path& folder, const PlayerFile& player) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories also returns false for a folder that exists, so the error code is asked
    // instead.
    if (error) return false;
    const Json json{{"alias", player.alias}, {"scores", player.scores}, {"achievements", player.achievements}};
    return Documents(folder).write(player.id + ".json", jsonText(json));
}

} // namespace dunmarrow
