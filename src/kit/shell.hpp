#pragma once

#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/director.hpp"
#include "kit/game_art.hpp"
#include "kit/info_subject.hpp"
#include "kit/language.hpp"
#include "kit/screen_scale.hpp"
#include "kit/sounds.hpp"
#include "rules/progression.hpp"

namespace dunmarrow {

class InfoPanel;
class korviLoading;
class korviMsgs;
class korviSavingIco;

// The battle save in the documents directory.
inline constexpr std::string_view kBattleSave = "tempsave";

// What the shell asks of the folders above it. The application connects them.
struct ShellHooks {
    // The level record of a battle save, or nothing when that text cannot be resumed.
    std::function<std::optional<LevelObj>(const std::string& tsave)> checkBattleSave;
    std::function<void()> show_instructions;
    // The open city connects this one for as long as it is shown.
    std::function<void()> openGoldShop;
    // Debug builds: lays the sprite-offset editors for `editor_selected_unit` over the city's backdrop.
    std::function<void(Group& city)> addOffsetEditors;
};

// What the side scenes remember from one opening to the next, until the run ends.
struct SideSceneMemory {
    bool options_sound = false; // the old options scene's last choices
    bool options_music = false;
    bool touchAct = false; // a touch has begun on one of the arena lobby's buttons
};

// What every screen stands on: the stage with its layers, the screen's measures, the build switches, the game's
// tables, the player's progress, texts, sounds, art and the overlays. It owns them all for the whole run.
class Shell : public korviScale {
public:
    Shell(Platform& host, BuildSwitches switches);
    ~Shell();

    Platform& platform;
    Stage stage;
    Random random;
    BuildSwitches options;
    Content content;
    Progression progress;
    ShellHooks hooks;

    // Scenes lie under these two; toasts, fades and the loading window above them.
    Group& mainGroup;
    Group& hintGroup;

    Director director;
    korviSounds korviSoundsIns;
    korviLang language;
    ostrelArt game_art;

    SideSceneMemory sideScenes;

    // Debug builds: the type last chosen in the bestiary.
    std::optional<UnitType> editor_selected_unit;

    Millis getTimer() const { return stage.now(); }

    // Measures the screen again.
    void resizeHandler();
    double battleZoom() const;

    // The text of a key. A finished text passes unchanged.
    std::string get_txt(std::string_view key) const { return language.get_txt(key); }

    void sound_play(std::string_view name) { korviSoundsIns.sound_play(name); }
    void music_play(std::string_view name) { korviSoundsIns.music_play(name); }
    void music_stop() { korviSoundsIns.music_stop(); }
    void playMenuMusic();

    // Toasts and the hint bar show texts as they are given. An empty hint clears the bar.
    void show_msg(const std::string& text);
    korviMsgs& toasts() { return toasts_; }
    void addHint(const std::string& text);
    void removeHint();
    void showHint(std::string_view key) { addHint(get_txt(key)); }

    void info_global_show(const InfoSubject& subject);
    void info_global_close();    // after a short hold
    void info_global_close_ex(); // at once
    InfoPanel& info_panel() const { return info_panel_; }

    void loaderShow();
    void loaderClose();
    korviLoading& loading() const { return *loading_; }

    // Whole files of the documents directory. An empty file reads as none.
    std::optional<std::string> loadFile(std::string_view name) const;
    bool saveFile(std::string_view name, std::string_view text);
    void removeFile(std::string_view name);

    // The ways to change the scene. All but the battle go through the screen fade.
    void show_menu();
    void show_more();
    void show_city(const std::string& bld_type = {}); // the map instead, while no level is won
    void show_globalmap();
    void show_game(std::string tsave = {});
    void show_levelend(const LevelObj& level_obj, const StatsObj& stats_obj);
    void show_final();
    void moregames_callback() { show_menu(); }

    // Lays the story over the current scene.
    void show_comix(int firstPage, int pageCount);

private:
    void connectRules();
    void fadeTo(SceneId id, SceneParams params = {});

    korviMsgs& toasts_;
    korviSavingIco& savingIco_;
    InfoPanel& info_panel_;
    std::unique_ptr<korviLoading> loading_;
};

} // namespace dunmarrow
