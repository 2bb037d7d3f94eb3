/*
 * Turns a point in time into the game's DateTime, either from the system clock in local time or
 * from a fixed start plus the time advanced so far.
 */
#include "host/calendars.hpp"

#include <stdexcept>

namespace dunmarrow {

namespace {

DateTime toDateTime(const std::tm& t) {
    // std::tm counts years from 1900 and months and days of the year from 0: 1 March 2027 has
    // tm_yday 59 and becomes day 60.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_yday + 1};
}

} // namespace

DateTime LocalCalendar::now() const {
    const std::time_t moment = std::time(nullptr);
    std::tm parts{};
    return toDateTime(*localtime_r(&moment, &parts));
}

VirtualCalendar::VirtualCalendar(const std::string& start) {
    std::tm parts{};
    const char* rest = strptime(start.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!rest || *rest != '\0') throw std::invalid_argument("not a date like 2027-03-05T12:00:00: " + start);
    // Read as UTC here and written as UTC in now(), so the machine's time zone never shifts it.
    start_ = timegm(&parts);
}

DateTime VirtualCalendar::now() const {
    // Whole seconds only: 1999 ms move the date by one second.
    const std::time_t moment = start_ + static_cast<std::time_t>(elapsed_ / 1000);
    std::tm parts{};
    return toDateTime(*gmtime_r(&moment, &parts));
}

} // namespace dunmarrow
