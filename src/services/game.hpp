#pragma once

#include "engine/ports/platform_services.hpp"
#include "kit/shell.hpp"
#include "services/achievements.hpp"
#include "services/advertising.hpp"
#include "services/analytics.hpp"
#include "services/console_services.hpp"
#include "services/more_games.hpp"
#include "services/social.hpp"
#include "services/store.hpp"

namespace dunmarrow {

// One running game: the shell with the platform's services. Scenes are handed it by reference.
class Game : public Shell {
public:
    Game(Platform& host, BuildSwitches switches);
    ~Game();

    GameNetwork& network;
    korviAnalytics analytics_mc;
    ostrelSocial social_obj;
    korviAchievements _itemAchievement;
    rezudAzereStore korviShop;
    MoreGames moreGames;
    Advertising advertising;
    korviOUYA console;

    void createAchievement(Achievement achievement) { _itemAchievement.createAchievement(achievement); }

    std::optional<double> ads_show(std::optional<double> y = std::nullopt) { return advertising.ads_show(y); }
    void ads_hide() { advertising.ads_hide(); }
    void ads_load() { advertising.ads_load(); }
    void ads_show_interstitial() { advertising.ads_show_interstitial(); }

    // These send nothing on builds without a game network.
    void submitScoresExt(Board board, std::int64_t value);
    void network_submit_score(std::int64_t total) { submitScoresExt(TABLE_ID_SCORES, total); }
    void network_submit_heroes();
    void network_submit_rooster();
    void network_submit_medals();

    // Null when no friend is chosen, or the network has not told of him in this run.
    const UserObj* best_friend_get() const { return social_obj.find(progress.login_obj.friend_uid); }

private:
    std::unique_ptr<Listing> listing_;
};

} // namespace dunmarrow
