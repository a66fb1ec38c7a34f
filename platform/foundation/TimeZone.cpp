/*
 * Builds time zones on ICU, by name or fixed offset, and decides which one the process works in.
 * An override guarded by a mutex comes first; otherwise the machine's zone is used, worked out
 * once from the environment and system files and then kept. Each change of the override also
 * raises a counter, which can be read without the lock to notice that a remembered zone is out of
 * date.
 */
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <unicode/timezone.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/foundation/IcuSupport.hpp"
#include "platform/foundation/TimeZoneImpl.hpp"

namespace platform {
namespace {

std::mutex& zoneMutex() {
    // A local static is created on first use, so the lock also works when called during the
    // start-up of other static objects.
    static std::mutex m;
    return m;
}

std::optional<TimeZone>& zoneOverride() {
    static std::optional<TimeZone> zone;
    return zone;
}

std::atomic<std::uint64_t> zoneChanges{0};

// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin"
std::string afterZoneinfo(const std::string& path) {
    // The last occurrence counts, so "/usr/share/zoneinfo/posix/Europe/Berlin" gives
    // "Europe/Berlin". Text without the marker comes back unchanged, which lets a plain name in TZ
    // pass through.
    const std::string marker = "zoneinfo/";
    const auto at = path.rfind(marker);
    if (at == std::string::npos) return path;
    std::string id = path.substr(at + marker.size());
    // Debian also installs "posix/" and "right/" copies of the database.
    for (const char* prefix : {"posix/", "right/"})
        if (id.rfind(prefix, 0) == 0) id.erase(0, std::char_traits<char>::length(prefix));
    return id;
}

}  // namespace

std::optional<TimeZone> TimeZone::named(std::string_view identifier) {
    if (identifier.empty()) return std::nullopt;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu_support::fromUtf8(identifier)));
    if (!zone) return std::nullopt;
    icu::UnicodeString id;
    zone->getID(id);
    // ICU answers an unknown name with its "Etc/Unknown" zone, which acts as GMT.
    if (id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return std::nullopt;
    auto impl = std::make_shared<Impl>();
    impl->zone = std::move(zone);
    return TimeZone(icu_support::toUtf8(id), std::move(impl));
}

std::optional<TimeZone> TimeZone::forSecondsFromGMT(int seconds) {
    if (seconds < -18 * 3600 || seconds > 18 * 3600) return std::nullopt;
    const int total = seconds < 0 ? -seconds : seconds;
    char id[32];
    // For -19800 seconds, `total` is 19800, which is 5 hours and 30 minutes, so the id is
    // "GMT-0530". The sign is written separately because `total` is never negative.
    std::snprintf(id, sizeof id, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', total / 3600, total / 60 % 60);
    // Zero shares the plain "GMT" identifier. As zones compare by identifier, a "GMT+0000" would
    // not equal gmt().
    if (seconds == 0) return gmt();
    auto impl = std::make_shared<Impl>();
    // ICU owns the zone getGMT() returns, so a clone is changed instead.
    impl->zone.reset(icu::TimeZone::getGMT()->clone());
    // ICU counts in milliseconds. The 18-hour limit keeps the product at 64,800,000 or less, well
    // within an int.
    impl->zone->setRawOffset(seconds * 1000);
    impl->zone->setID(icu::UnicodeString(id));
    return TimeZone(id, std::move(impl));
}

TimeZone TimeZone::gmt() {
    static const TimeZone zone = *named("GMT");
    return zone;
}

TimeZone TimeZone::current() {
    {
        // The lock covers the copy of the override and is released before system(), whose first
        // call reads files.
        std::lock_guard lock(zoneMutex());
        if (zoneOverride()) return *zoneOverride();
    }
    return system();
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
    std::lock_guard lock(zoneMutex());
    zoneOverride() = std::move(zone);
    // Raised after the zone is stored. The release here pairs with the acquire in
    // currentGeneration, so a thread that sees the new number finds this zone, or a later one, in
    // current().
    zoneChanges.fetch_add(1, std::memory_order_release);
}

std::uint64_t TimeZone::currentGeneration() {
    return zoneChanges.load(std::memory_order_acquire);
}

std::string TimeZone::systemIdentifier(const std::optional<std::string>& tzVariable,
                                       const std::optional<std::string>& etcTimezone,
                                       const std::optional<std::string>& localtimeTarget) {
    if (tzVariable) {
        std::string tz = strings::trim(*tzVariable);
        if (!tz.empty() && tz.front() == ':') tz.erase(0, 1);
        // An empty value settles the answer, unlike an unset variable or an unknown name, which
        // both move on to the next source.
        if (tz.empty()) return "UTC";  // an empty TZ means UTC to the C library
        tz = afterZoneinfo(tz);
        if (named(tz)) return tz;
    }
    if (etcTimezone) {
        // Only the first line counts. Without a line end, find gives npos and substr takes the
        // whole text.
        const std::string id = strings::trim(etcTimezone->substr(0, etcTimezone->find('\n')));
        if (named(id)) return id;
    }
    if (localtimeTarget) {
        const std::string id = afterZoneinfo(*localtimeTarget);
        if (named(id)) return id;
    }
    return "GMT";
}

TimeZone TimeZone::system() {
    // Worked out once, so a later change to TZ or the files has no effect until the process
    // restarts.
    static const TimeZone zone = [] {
        std::optional<std::string> tz;
        if (const char* v = std::getenv("TZ")) tz = v;
        std::optional<std::string> etc;
        if (std::ifstream in("/etc/timezone"); in) {
            std::string line;
            std::getline(in, line);
            etc = line;
        }
        std::optional<std::string> link;
        std::error_code ec;
        // With an error code this does not throw. If the path is missing or is not a link, `ec` is
        // set and this source is passed over.
        const auto target = std::filesystem::read_symlink("/etc/localtime", ec);
        if (!ec) link = target.string();
        return named(systemIdentifier(tz, etc, link)).value_or(gmt());
    }();
    return zone;
}

int TimeZone::secondsFromGMT(double at) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // `false` says the instant is in UTC, not local wall time. ICU takes milliseconds and answers
    // the standard offset and the daylight part separately.
    impl_->zone->getOffset(at * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return impl_->zone->getRawOffset() / 1000;
    // Berlin in July gives 3,600,000 for each part, so the answer is 7200.
    return (raw + dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(double at) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    impl_->zone->getOffset(at * 1000.0, false, raw, dst, status);
    // A failed lookup answers false.
    return U_SUCCESS(status) && dst != 0;
}

}  // namespace platform
