#pragma once

#include <string>

namespace dunmarrow {

class Analytics;
struct BuildSwitches;

// The game's named events. They are dropped until the service has started, and on builds without analytics.
class korviAnalytics {
public:
    korviAnalytics(const BuildSwitches& switches, Analytics& service);

    void init(const std::string& key);
    void deini();

    void gameLoaded();
    void lvlWon(const std::string& tag);
    void rewardGet(const std::string& networkId);
    void logevent(const std::string& name);

private:
    void sendResult(const char* operation, const char* prefix, const std::string& subject);

    const BuildSwitches& switches_;
    Analytics* library_; // null on builds without it
    bool started_ = false;
};

} // namespace dunmarrow
