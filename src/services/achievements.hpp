#pragma once

#include "engine/signal.hpp"
#include "rules/constants.hpp"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace dunmarrow {

class Game;
class Group;

struct AchievementObj {
    int item_id; // its number
    std::string ico_patch;
    std::string ios_id;
    std::string google_id;
};

// How far the sign-in has come. Compare with < to ask whether it has begun.
enum class GoogleStatus {
    loginFailed = -1,
    none = 0,
    startRequested = 1,
    ready = 2,
    loginRequested = 3,
    loggedIn = 4,
    playerKnown = 9,
};

// The achievement registry. It unlocks achievements in the profile, reports them to the game network and shows
// their pop-ups one after another. On the builds that have a network it also starts that and signs the player in.
class korviAchievements : public Owner {
public:
    explicit korviAchievements(Game& game);

    std::vector<AchievementObj> _list;
    GoogleStatus _google_status = GoogleStatus::none;

    // Cheap to repeat. False for a number that is not registered.
    bool createAchievement(Achievement achievement);
    bool unlocked(int number) const;
    const std::string& networkId(int number) const;

    // Adds the tile of the achievements window: 40 points square, its border green once unlocked.
    Group& createIco(Group& parent, const AchievementObj& achievement) const;

    // Starts the sign-in; does nothing on builds without a network.
    void iniGoogle();

    // The unlock flags, which the profile holds. A short list is padded.
    const std::vector<int>& getAchievments() const;
    void setAchievments(std::vector<int> flags);
    // The network ids reported in this run.
    const std::set<std::string>& getRewardsSubmitedSuccess() const { return reported_; }
    void setRewardsSubmitedSuccess(std::set<std::string> ids) { reported_ = std::move(ids); }
    static std::string getIcoPatch() { return "image/buildingsIco/fame.png"; }
    void progresAchievement(int number, int percent);

private:
    void addItemGCID(int number, std::string iosId, std::string googleId);
    void report(const std::string& id);
    Group& addTile(Group& parent, const AchievementObj& achievement, double side, double iconScale) const;
    void showNextPopup();
    bool hasNetwork() const;
    void startNetwork();
    void askForLocalPlayer();

    Game& game_;
    Subscription waitForStart_;
    std::set<std::string> reported_;
    std::deque<int> popupQueue_;
    bool popupOnScreen_ = false;
};

} // namespace dunmarrow
