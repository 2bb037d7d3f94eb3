/*
 * Plays sounds and one music track by name. Names must first be registered, which the constructor
 * does not do: it only reads the player's settings. Sound and music each have a saved switch and a
 * separate permission, and both must be on to be heard. The chosen track is remembered even while
 * music is off, so it can start once that changes.
 */
#include "kit/sounds.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr std::string_view kSettingsFile = "settings";

// clang-format off
constexpr const char* kTracks[]{"music_main1", "music_main2", "music_game1", "music_game2"};

constexpr const char* kSounds[]{
    "map_win", "map_lost", "select_mission",
    "unit_levelup", "unit_potion_drink", "gold", "building_completed", "building_starts", "mage_unit_ready",
    "physic_unit_ready", "open_chest", "click_approve",
    "spell_default", "spell_bless", "spell_curse", "spell_heal", "spell_lightning", "spell_meteor", "spell_plague",
    "spell_revive", "spell_sheal", "spell_storm", "spell_morph",
    "unit_hit_1_bld", "unit_hit_1_unit", "unit_hit_2_bld", "unit_hit_2_unit",
    "death_giant_rat", "death_skelet", "death_zombe", "death_spider", "death_vampire", "death_garpy",
    "death_goblin_any", "death_minotaur", "death_trol",
    "enraged_in", "enraged_out", "click_deny", "tooltip_or_message",
};
// clang-format on

// Packs whose members are numbered from 1: "bow_1" to "bow_5".
constexpr std::pair<const char*, int> kNumberedPacks[]{{"crit", 2}, {"death", 2}, {"hit", 2},
                                                       {"bow", 5},  {"staff", 3}, {"taxed", 2}};

} // namespace

korviSounds::korviSounds(Shell& shell) : shell_(shell) {
    logLine("korviSounds\t1.4");
    loadSettings();
}

void korviSounds::add_sound(const std::string& name, bool stream) {
    Audio& audio = shell_.platform.audio;
    const std::string path = "sounds/" + name + ".mp3";
    registry_[name] = stream ? audio.loadStream(path) : audio.loadSound(path);
}

// A pack holds names, not loaded sounds, so a member must also be registered with `add_sound` to
// be heard.
void korviSounds::add_pack(const std::string& pack, std::string name) {
    packs_[pack].push_back(std::move(name));
}

void korviSounds::registerMusic() {
    for (const char* track : kTracks)
        add_sound(track, true);
}

void korviSounds::registerSounds() {
    for (const char* sound : kSounds)
        add_sound(sound, false);
    // {"bow", 5} loads "bow_1" to "bow_5" and makes each a member of the pack "bow".
    for (const auto& [pack, count] : kNumberedPacks)
        for (int i = 1; i <= count; ++i) {
            const std::string member = fmt::format("{}_{}", pack, i);
            add_sound(member, false);
            add_pack(pack, member);
        }
    // These members are already loaded from `kSounds`, so they are only listed.
    add_pack("pack_click", "click_approve");
    add_pack("pack_listing", "click_deny");
    add_pack("pack_listing", "tooltip_or_message");
}

void korviSounds::sound_play(std::string_view name) {
    if (!soundsOn_ || !soundsAllowed_) return;
    // A pack goes before a sound of the same name. "bow" becomes one of its members, say "bow_3",
    // which is then looked up in the registry; a name found in neither is silent.
    if (const auto pack = packs_.find(name); pack != packs_.end()) name = shell_.random.pick(pack->second);
    if (const auto sound = registry_.find(name); sound != registry_.end()) shell_.platform.audio.play(sound->second);
}

void korviSounds::music_play(std::string_view name) {
    // Asking for the running track again does not restart it.
    if (playing_ && name == track_) {
        logLine("ERROR#:this_music_already_playing!");
        return;
    }
    // Stored before anything can refuse to play, so that `music_continue` later starts the track
    // asked for last. `music_stop` must come before `startTrack`, which declines while `playing_`
    // is set.
    track_ = name;
    music_stop();
    startTrack();
}

void korviSounds::music_stop() {
    // Clears the flag in the same step, so a second stop never reaches the audio port. `track_`
    // stays for `music_continue`.
    if (std::exchange(playing_, false)) shell_.platform.audio.stopMusic();
}

// Returns true only when it has really started the music; a track that is playing, switched off,
// not allowed or not registered gives false.
bool korviSounds::startTrack() {
    const auto track = registry_.find(track_);
    if (playing_ || !musicOn_ || !musicAllowed_ || track == registry_.end()) return false;
    shell_.platform.audio.playMusic(track->second);
    playing_ = true;
    return true;
}

void korviSounds::music_continue() {
    if (startTrack()) logLine("__music_continue:backgroundMusic: {}", track_);
}

void korviSounds::setSoundBol(bool on) {
    soundsOn_ = on;
    saveSettings();
}

// Acts at once and saves the choice. While music is not allowed, switching it on is only saved,
// and the track waits for `setMusicBolTemp(true)`.
void korviSounds::setMusicBol(bool on) {
    musicOn_ = on;
    if (on)
        music_continue();
    else
        music_stop();
    saveSettings();
}

bool korviSounds::switchSound() {
    setSoundBol(!soundsOn_);
    return soundsOn_;
}

bool korviSounds::switchMusic() {
    setMusicBol(!musicOn_);
    return musicOn_;
}

// Changes the permission without touching the player's choice or the settings file. A repeated
// value does nothing; lifting the ban starts music only if the player has it on.
void korviSounds::setMusicBolTemp(bool on) {
    if (std::exchange(musicAllowed_, on) == on) return;
    if (on)
        music_continue();
    else
        music_stop();
}

void korviSounds::loadSettings() {
    const auto json = parseJson(shell_.loadFile(kSettingsFile).value_or(""));
    if (!json) return;
    // A missing field counts as on, and only an explicit false turns it off. If no JSON can be
    // read, both switches keep their values.
    const auto isOn = [&](const char* field) { return !json->contains(field) || json->at(field) != false; };
    soundsOn_ = isOn("_sounds_on");
    musicOn_ = isOn("_musics_on");
}

void korviSounds::saveSettings() {
    // Writes both switches whichever one changed, as the file is replaced whole.
    shell_.saveFile(kSettingsFile, jsonText({{"_sounds_on", soundsOn_}, {"_musics_on", musicOn_}}));
}

} // namespace dunmarrow
