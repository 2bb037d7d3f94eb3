/*
 * Reads and writes whole files below a root folder through small helpers that report failure by
 * their result. Resources reads and notes what was missing; Documents also writes, by way of a
 * temporary file that is flushed and then renamed over the old one. That order is what keeps a
 * save whole.
 */
#include "engine/files.hpp"

#include "engine/error.hpp"
#include "engine/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>

namespace dunmarrow {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// An empty file gives an empty string, not nothing. If the file shrinks after its size was taken,
// the read falls short and gives nothing.
std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// A single write may take only part of the bytes, so it goes on with the rest, and tries again
// when a signal interrupted it.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeToDisk(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // The bytes must be on disk before the caller renames the file, or a power cut could leave the
    // new name on unfinished contents.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // Closes first, so that the descriptor is released even when the writing failed.
    return ::close(file) == 0 && written;
}

// Makes a rename inside the folder outlast a power cut.
void flushFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// The process id keeps two running games from writing into one another's temporary file.
std::string temporaryName(std::string_view name, pid_t writer) {
    return fmt::format("{}.{}.tmp", name, writer);
}

// Deletes what games that were killed while saving this file have left.
void removeAbandoned(const fs::path& file) {
    const std::string name = file.filename();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string other = entry->path().filename();
        pid_t writer = 0;
        // The length test keeps the index inside the string. Where no number follows, `writer`
        // stays 0 and the entry is passed over.
        if (other.size() > name.size()) std::from_chars(&other[name.size() + 1], other.data() + other.size(), writer);
        // Building the name again rules out lookalikes such as "save.12x.tmp". Signal 0 sends
        // nothing and only asks whether the process exists; ESRCH means that it does not, so a
        // running game's file is left alone.
        if (writer > 0 && other == temporaryName(name, writer) && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
}

} // namespace

bool Resources::exists(std::string_view path) const {
    return isFile(locate(path));
}

std::optional<std::string> Resources::read(std::string_view path) const {
    return readWhole(locate(path));
}

std::string Resources::require(std::string_view path) const {
    auto bytes = read(path);
    if (!bytes) throw DataError(fmt::format("{}: not found in {}", path, root_.string()));
    return std::move(*bytes);
}

void Resources::recordMissing(std::string_view name) {
    if (missing_.contains(name)) return;
    missing_.emplace(name);
    logLine("missing: {}", name);
}

Documents::Documents(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    // A failure is only logged.
    fs::create_directories(root_, error);
    if (error) logLine("Documents: cannot make {}: {}", root_.string(), error.message());
}

bool Documents::exists(std::string_view name) const {
    return isFile(locate(name));
}

std::optional<std::string> Documents::read(std::string_view name) const {
    return readWhole(locate(name));
}

bool Documents::write(std::string_view name, std::string_view bytes) {
    removeAbandoned(locate(name));
    const std::string temporary = temporaryName(name, ::getpid());
    if (writeToDisk(locate(temporary), bytes) && rename(temporary, name)) return true;
    // Clears away a temporary file that was left half written or could not be renamed.
    remove(temporary);
    return false;
}

bool Documents::rename(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(locate(from), locate(to), error);
    // The rename counts as done even if this flush fails.
    if (!error) flushFolder(root_);
    return !error;
}

bool Documents::remove(std::string_view name) {
    std::error_code error;
    return fs::remove(locate(name), error);
}

} // namespace dunmarrow
