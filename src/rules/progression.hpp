#pragma once

#include "rules/build_switches.hpp"
#include "rules/content.hpp"
#include "rules/profile.hpp"
#include "rules/unit_catalogue.hpp"

#include <cstdint>
#include <functional>

namespace dunmarrow {

class Documents;

// What the rules ask of the layers above them. Each does nothing until it is connected.
struct ProgressionHooks {
    // The shell.
    std::function<std::string(const std::string& key)> get_txt = [](const std::string& key) { return key; };
    std::function<void(const std::string& text)> show_msg = [](const std::string&) {};
    std::function<void(const std::string& text)> addHint = [](const std::string&) {};
    std::function<void()> show_saing_ico = [] {};
    std::function<void()> openGoldShop = [] {}; // when the city is open

    // The platform services.
    std::function<void(Achievement)> createAchievement = [](Achievement) {};
    std::function<void(std::int64_t total)> network_submit_score = [](std::int64_t) {};
    std::function<void(const std::string& tag)> lvlWon = [](const std::string&) {};
    std::function<void(const std::string& event)> logevent = [](const std::string&) {};
};

// The experience at which a unit type reaches a level.
constexpr int xp_get_max(int level) {
    return 3 + 7 * level * level;
}

int units_get_hp_ex(int hp, int level);
int units_get_dmg_ex(int dmg, int level, int weaponLevel);

// The pictures of the level badge, for levels 1 to 18.
std::vector<std::string> ico_lvls_arr();

// The player's progress: it owns the profile, keeps it in its file, and holds the rules that turn it into
// levels, gold, an army and heroes. One lives as long as the game, which owns everything handed to it.
class Progression {
public:
    Progression(BuildSwitches& switches, const Content& content, Documents& documents);

    Profile login_obj = login_ini();
    ProgressionHooks hooks;

    // The file. The levels must be read before loadData, and nothing is saved until it has run.
    void loadData();
    void saveData();
    bool loaded() const { return loaded_; }
    // The profile's JSON as it would be saved now.
    std::string profileJson() const;

    // Levels and counters, by id; 0 when there is none.
    int login_obj_get_item_lvl(std::string_view id) const;
    void login_obj_set_item_lvl(std::string_view id, int value);
    void login_obj_add_item_lvl(std::string_view id);
    void login_obj_log_add(std::string_view kind, std::string_view id, double value);

    // Experience of unit types. One call raises at most one level.
    int login_obj_get_xp(UnitType type);
    void login_obj_add_xp(UnitType type, int amount);

    // The army roster; slots count from 1.
    int login_obj_slots_get_max();
    std::optional<UnitType> login_obj_slots_get(int slot) const;
    void login_obj_slots_add(int slot, std::optional<UnitType> type);
    bool login_obj_slots_add_new(UnitType type);
    // The types in the filled slots, in slot order.
    std::vector<UnitType> roster() const;

    // A unit type's values with the player's levels and equipment.
    int units_get_hp(UnitType type) const;
    int units_get_dmg(UnitType type) const;
    int units_get_armor(UnitType type) const;
    int units_get_resist(UnitType type) const;
    int units_get_limit(UnitType type) const;

    // Heroes: the one chosen last, the one in slot 1 or 2, the one of a unit uid. Null when there is none;
    // a hero that is given always has a catalogue entry.
    HeroObj* hero_get_obj();
    HeroObj* hero_get_obj(int slot);
    HeroObj* hero_get_obj_by_id(int uid);
    void hero_set(int uid);
    void friend_set(std::string playerId) { login_obj.friend_uid = std::move(playerId); }

    // Gold.
    double login_obj_get_money() const { return login_obj.money; }
    void login_obj_set_money(double gold) { login_obj.money = gold; }
    void login_obj_add_money(double amount) { login_obj.money += amount; }
    void money_add(double amount);
    // Pays, or tells the player that the gold is short and returns false.
    bool login_obj_remove_money(double amount);
    void money_set_refresh(std::function<void()> refresh) { root_money_refresh_ = std::move(refresh); }
    // Adds to the gold earned in all battles (the counter "money") and returns the new sum.
    double addLifetimeGold(double amount);

    // The campaign.
    LevelRecord& login_obj_get_lvl(std::string_view tag);
    // Takes the result of a battle; a win is stored, saved and reported.
    void login_obj_add_lvl(std::string_view tag, const LevelObj& level_obj);
    const std::optional<LevelObj>& get_login_obj_last() const { return login_obj_last_; }
    void reset_login_obj_last() { login_obj_last_.reset(); }
    int login_obj_get_wins();
    std::int64_t login_obj_get_scores();
    // The story pages unlocked.
    int comix_get_max();

    // Daily quests.
    void rewards_add_point(Quest quest);
    int rewards_get_point(Quest quest);
    void rewards_consume(Quest quest);

    // The battle to play.
    void setCurrentLevel(std::string tag) { currentLevel_ = std::move(tag); }
    const std::string& getCurrentLevel() const { return currentLevel_; }
    void setCurrentDiff(int difficulty);
    int currentDiff() const { return currentDiff_; }

private:
    void readProfileFile();
    void setDamagedFileAside();
    void unlockWinAchievements(const LevelRecord& record);
    int unitLevel(UnitType type) const;

    BuildSwitches& switches_;
    const Content& content_;
    Documents& documents_;
    bool loaded_ = false;
    bool damagedFileInTheWay_ = false; // it could not be moved aside, so it must not be written over
    std::function<void()> root_money_refresh_;
    std::optional<LevelObj> login_obj_last_;
    std::string currentLevel_;
    int currentDiff_ = 1;
};

} // namespace dunmarrow
