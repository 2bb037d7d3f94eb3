#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace dunmarrow {

// The shipped files, which the game only reads. Also keeps the list of every picture, sound and text
// that was asked for and not found.
class Resources {
public:
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path locate(std::string_view path) const { return root_ / path; }
    bool exists(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    // As `read`, for a file that the game cannot do without: throws a DataError that names it.
    std::string require(std::string_view path) const;

    // Logs each name the first time it is reported.
    void recordMissing(std::string_view name);
    const std::set<std::string, std::less<>>& missing() const { return missing_; }

private:
    std::filesystem::path root_;
    std::set<std::string, std::less<>> missing_;
};

// A folder of files that are read and written whole: the player's profile, saves and settings.
class Documents {
public:
    // Makes the folder when it is not there.
    explicit Documents(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path locate(std::string_view name) const { return root_ / name; }
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    // Writes a temporary file, flushes it to disk and renames it into place: whatever happens, the file
    // holds the old bytes or the new ones. False when it still holds the old.
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes);

    [[nodiscard]] bool rename(std::string_view from, std::string_view to);

    // False when there was no such file, or it could not be deleted.
    bool remove(std::string_view name);

private:
    std::filesystem::path root_;
};

} // namespace dunmarrow
