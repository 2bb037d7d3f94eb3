#pragma once

#include "engine/basics.hpp"
#include "engine/ports/calendar.hpp"

#include <ctime>
#include <string>

namespace dunmarrow {

// The machine's own date, in its time zone.
class LocalCalendar final : public Calendar {
public:
    DateTime now() const override;
};

// A date that moves only when it is told to.
class VirtualCalendar final : public Calendar {
public:
    // Takes "2027-03-05T12:00:00"; throws std::invalid_argument for anything else.
    explicit VirtualCalendar(const std::string& start);

    void advance(Millis dt) { elapsed_ += dt; }
    DateTime now() const override;

private:
    std::time_t start_;
    Millis elapsed_ = 0;
};

} // namespace dunmarrow
