#pragma once

#include "support/small_campaign.hpp"

namespace dunmarrow {

// A started game in which every scene is blank, so that the kit is all there is to see.
struct KitPlayer : Player {
    explicit KitPlayer(const Scenario& scenario = smallCampaign(0)) : Player(scenario) {
        game().director.makeScene = [this](SceneId, const SceneParams&) {
            return std::make_unique<Scene>(game().stage);
        };
        waitFor("screenMenu");
        wait(9000); // for the toasts of start-up to go
        takeSounds();
    }

    Scene& blank() { return *game().director.getCurrHandler(); }

    std::vector<std::string> words() const {
        std::vector<std::string> all;
        for (const Seen& text : texts())
            all.push_back(text.name);
        return all;
    }
};

} // namespace dunmarrow
