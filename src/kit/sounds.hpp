#pragma once

#include "engine/ports/audio.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

class Shell;

// Sounds and music by name, packs of which one member plays at random, and the player's two switches, which it
// keeps in a file. A name that is not registered is silent.
class korviSounds {
public:
    explicit korviSounds(Shell& shell);

    // Load everything that the game ships.
    void registerMusic();
    void registerSounds();

    void sound_play(std::string_view name);
    bool sound_check(std::string_view name) const { return packs_.contains(name) || registry_.contains(name); }

    // Loops a track; the one already playing carries on.
    void music_play(std::string_view name);
    void music_stop();

    bool getSoundBol() const { return soundsOn_; }
    bool getMusicBol() const { return musicOn_; }
    void setSoundBol(bool on);
    void setMusicBol(bool on);
    bool switchSound();
    bool switchMusic();

    // Silence while the application is in the background. The player's switches stay as they are.
    void setSoundBolTemp(bool on) { soundsAllowed_ = on; }
    void setMusicBolTemp(bool on);

private:
    void add_sound(const std::string& name, bool stream);
    void add_pack(const std::string& pack, std::string name);
    // False when there is nothing to start, or it must not be heard.
    bool startTrack();
    void music_continue();
    void loadSettings();
    void saveSettings();

    Shell& shell_;
    std::map<std::string, Audio::Handle, std::less<>> registry_;
    std::map<std::string, std::vector<std::string>, std::less<>> packs_;
    std::string track_;
    bool playing_ = false;
    bool soundsOn_ = true;
    bool musicOn_ = true;
    bool soundsAllowed_ = true;
    bool musicAllowed_ = true;
};

} // namespace dunmarrow
