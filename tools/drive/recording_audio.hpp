/*
 * Loading turns a path into an index into names_, and playing copies the name at that index to
 * played_, a log that grows until takePlayed hands it over and empties it.
 */
#pragma once

#include "engine/files.hpp"
#include "engine/ports/audio.hpp"

#include <utility>
#include <vector>

namespace dunmarrow {

// Plays nothing, and notes the name of every sound and piece of music that would have been heard.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(Resources& resources) : resources_(resources) {}

    Handle loadSound(std::string_view path) override {
        // A missing file is reported but still gets a handle, so the caller can play it like the
        // rest.
        if (!resources_.exists(path)) resources_.recordMissing(path);
        names_.push_back(std::filesystem::path(path).stem());
        return static_cast<Handle>(names_.size() - 1);
    }
    Handle loadStream(std::string_view path) override { return loadSound(path); }
    void play(Handle sound) override { played_.push_back(names_.at(static_cast<std::size_t>(sound))); }
    void playMusic(Handle stream) override {
        play(stream);
        // Music goes through play, so it is in the log too, and its name is the last entry there.
        music_ = played_.back();
    }
    void stopMusic() override { music_.clear(); }

    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }
    const std::string& music() const { return music_; }

private:
    Resources& resources_;
    std::vector<std::string> names_;
    std::vector<std::string> played_;
    std::string music_;
};

} // namespace dunmarrow
