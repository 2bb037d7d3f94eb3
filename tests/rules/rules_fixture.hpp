#pragma once

#include "engine/files.hpp"
#include "rules/progression.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {

// A progression over twelve bare levels, "level1" to "level12", with a documents folder of its own and a
// record of every call that it makes upward.
class RulesFixture : public testing::Test {
protected:
    RulesFixture() {
        for (int number = 1; number <= 12; ++number)
            content.maps.emplace_back().tag = "level" + std::to_string(number);
        restart();
    }

    // A new run on the same documents, whose profile is not loaded yet.
    void restart() {
        switches = BuildSwitches();
        ProgressionHooks& hooks = rules.emplace(switches, content, documents).hooks;
        hooks.show_msg = [this](const std::string& text) { toasts.push_back(text); };
        hooks.addHint = [this](const std::string& text) { calls.push_back("hint " + text); };
        hooks.openGoldShop = [this] { calls.emplace_back("shop"); };
        hooks.createAchievement = [this](Achievement which) { achievements.insert(static_cast<int>(which)); };
        hooks.network_submit_score = [this](std::int64_t total) { calls.push_back("score " + std::to_string(total)); };
        hooks.lvlWon = [this](const std::string& tag) { calls.push_back("won " + tag); };
        hooks.logevent = [this](const std::string& event) { calls.push_back(event); };
    }

    void finishBattle(int level, int win) {
        LevelObj result;
        result.id = "level" + std::to_string(level);
        result.diff = std::max(win, 1);
        result.win = win;
        result.ai_lvl = 2;
        result.kills = 7;
        rules->login_obj_add_lvl(result.id, result);
    }

    BuildSwitches switches;
    Content content;
    TempFolder folder;
    Documents documents{folder.path()};
    std::optional<Progression> rules;
    std::vector<std::string> toasts;
    std::vector<std::string> calls;
    std::set<int> achievements;
};

} // namespace dunmarrow
