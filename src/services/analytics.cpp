/*
 * Passes named events to the analytics library once init has started it with a key. started_ is
 * set only while library_ is not null, so the senders need to test started_ alone. deini clears
 * both, and a later init then only logs a failure.
 */
#include "services/analytics.hpp"

#include "engine/log.hpp"
#include "engine/ports/analytics.hpp"
#include "rules/build_switches.hpp"

namespace dunmarrow {

korviAnalytics::korviAnalytics(const BuildSwitches& switches, Analytics& service)
    : switches_(switches), library_(switches.options_analytic ? &service : nullptr) {
    logLine("korviAnalytics  1.0");
}

void korviAnalytics::init(const std::string& key) {
    logLine("_korviAnalytic#ini:");
    if (!library_) return logLine("Analytics - failed.");
    library_->start(key);
    started_ = true;
}

void korviAnalytics::deini() {
    library_ = nullptr;
    started_ = false;
}

// If no init has succeeded yet, this starts the library with the fallback key instead of sending
// the event.
void korviAnalytics::gameLoaded() {
    if (switches_.options_debug) logLine("_korviAnalytic#gameLoaded.");
    if (started_)
        library_->logEvent("Game loaded");
    else if (library_)
        init(switches_.settings.analyticsFallbackKey);
}

void korviAnalytics::lvlWon(const std::string& tag) {
    sendResult("lvlWon", "level ", tag);
}

void korviAnalytics::rewardGet(const std::string& networkId) {
    sendResult("rewardGet", "achievement ", networkId);
}

void korviAnalytics::logevent(const std::string& name) {
    logLine("_id: {}", name);
    if (started_) library_->logEvent(name);
}

// The event's name is the prefix and the subject joined: "level " and "3" are sent as "level 3".
void korviAnalytics::sendResult(const char* operation, const char* prefix, const std::string& subject) {
    if (switches_.options_debug) logLine("_korviAnalytic#{}: {}", operation, subject);
    if (!started_) return logLine("_korviAnalytic: game have no id.");
    library_->logEvent(prefix + subject);
}

} // namespace dunmarrow
