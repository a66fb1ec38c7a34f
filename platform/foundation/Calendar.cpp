#include "platform/foundation/Calendar.hpp"

#include <unicode/gregocal.h>

#include <cmath>
#include <memory>

#include "platform/foundation/TimeZoneImpl.hpp"

namespace platform {
namespace {

std::unique_ptr<icu::GregorianCalendar> makeCalendar(const TimeZone& zone, double at) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone.impl().zone->clone(), icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) return nullptr;
    // A skipped wall time moves forward by the gap, a repeated one takes the first.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setTime(at * 1000.0, status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

double seconds(icu::Calendar& calendar, double fallback) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate t = calendar.getTime(status);
    return U_SUCCESS(status) ? t / 1000.0 : fallback;
}

}  // namespace

DateComponents Calendar::components(double at) const {
    DateComponents out;
    auto c = makeCalendar(zone_, at);
    if (!c) return out;
    UErrorCode status = U_ZERO_ERROR;
    out.year = c->get(UCAL_EXTENDED_YEAR, status);
    out.month = c->get(UCAL_MONTH, status) + 1;
    out.day = c->get(UCAL_DATE, status);
    out.hour = c->get(UCAL_HOUR_OF_DAY, status);
    out.minute = c->get(UCAL_MINUTE, status);
    out.second = c->get(UCAL_SECOND, status);
    out.weekday = c->get(UCAL_DAY_OF_WEEK, status);
    return out;
}

std::optional<double> Calendar::date(const DateComponents& d) const {
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 || d.hour > 23 || d.minute < 0 ||
        d.minute > 59 || d.second < 0 || d.second > 59)
        return std::nullopt;
    auto c = makeCalendar(zone_, 0);
    if (!c) return std::nullopt;
    c->clear();
    c->set(UCAL_EXTENDED_YEAR, d.year);
    c->set(UCAL_MONTH, d.month - 1);
    UErrorCode status = U_ZERO_ERROR;
    if (d.day > c->getActualMaximum(UCAL_DATE, status) || U_FAILURE(status)) return std::nullopt;
    c->set(UCAL_DATE, d.day);
    c->set(UCAL_HOUR_OF_DAY, d.hour);
    c->set(UCAL_MINUTE, d.minute);
    c->set(UCAL_SECOND, d.second);
    const UDate t = c->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return t / 1000.0;
}

double Calendar::startOfDay(double at) const {
    auto c = makeCalendar(zone_, at);
    if (!c) return at;
    c->set(UCAL_HOUR_OF_DAY, 0);
    c->set(UCAL_MINUTE, 0);
    c->set(UCAL_SECOND, 0);
    c->set(UCAL_MILLISECOND, 0);
    return seconds(*c, at);
}

int Calendar::daysBetween(double from, double to) const {
    auto a = makeCalendar(zone_, from);
    auto b = makeCalendar(zone_, to);
    if (!a || !b) return 0;
    UErrorCode status = U_ZERO_ERROR;
    // Julian day numbers of the two local dates.
    const int32_t dayA = a->get(UCAL_JULIAN_DAY, status);
    const int32_t dayB = b->get(UCAL_JULIAN_DAY, status);
    return U_SUCCESS(status) ? dayB - dayA : 0;
}

double Calendar::addingDays(double at, int days) const {
    auto c = makeCalendar(zone_, at);
    if (!c) return at;
    UErrorCode status = U_ZERO_ERROR;
    c->add(UCAL_DATE, days, status);
    return U_SUCCESS(status) ? seconds(*c, at) : at;
}

std::optional<double> Calendar::settingTime(double at, int hour, int minute, int second) const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    auto c = makeCalendar(zone_, at);
    if (!c) return std::nullopt;
    c->set(UCAL_HOUR_OF_DAY, hour);
    c->set(UCAL_MINUTE, minute);
    c->set(UCAL_SECOND, second);
    c->set(UCAL_MILLISECOND, 0);
    UErrorCode status = U_ZERO_ERROR;
    const UDate t = c->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return t / 1000.0;
}

}  // namespace platform
