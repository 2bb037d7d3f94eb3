#pragma once

namespace dunmarrow {

// The player's local date and time.
struct DateTime {
    int year = 1970;
    int month = 1; // from 1
    int day = 1;   // of the month, from 1
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1; // from 1
};

class Calendar {
public:
    virtual ~Calendar() = default;

    virtual DateTime now() const = 0;
};

} // namespace dunmarrow
