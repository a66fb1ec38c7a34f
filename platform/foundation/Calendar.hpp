#pragma once

#include <optional>

#include "platform/foundation/TimeZone.hpp"

namespace platform {

// Wall-clock fields of an instant in a zone. Months count from 1, weekday
// from 1 (Sunday) to 7.
struct DateComponents {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // read only: ignored when building a date

    bool operator==(const DateComponents&) const = default;
};

// Gregorian calendar arithmetic in one time zone, on instants in seconds
// since 1970 UTC. Days are calendar days: adding one keeps the wall-clock
// time across a daylight-saving change (23 or 25 hours later).
class Calendar {
public:
    explicit Calendar(TimeZone zone = TimeZone::current()) : zone_(std::move(zone)) {}

    const TimeZone& timeZone() const { return zone_; }

    DateComponents components(double at) const;
    // Nothing when a field is out of its range. A wall time the clocks skip
    // moves forward by the gap (02:30 becomes 03:30).
    std::optional<double> date(const DateComponents& components) const;

    // The first instant of the instant's day (midnight, or the first hour that
    // exists where midnight is skipped).
    double startOfDay(double at) const;
    // Whole calendar days from the day of `from` to the day of `to`; negative
    // when `to` is earlier.
    int daysBetween(double from, double to) const;
    // The same wall-clock time `days` calendar days later (earlier when negative).
    double addingDays(double at, int days) const;
    // The instant's day at h:m:s; nothing unless 0-23, 0-59, 0-59. A time the
    // clocks skip moves forward by the gap.
    std::optional<double> settingTime(double at, int hour, int minute, int second) const;

private:
    TimeZone zone_;
};

}  // namespace platform
